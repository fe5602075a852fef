#pragma once

#include <gtest/gtest.h>

#include <string>

#include "controls.h"
#include "desktop.h"
#include "program.h"

namespace qp::e2e {

// Each scenario starts a fresh copy of the program and ends it; the clipboard and the log of
// opened addresses are the desktop's and carry over, so each scenario sets what it needs.
class Scenario : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(app.start());
        urls.mark();
    }

    Program app;
    OpenedUrls urls;
};

// The program's texts that the scenarios look for.
namespace texts {
inline const std::wstring kLinkBoxHint = L"剪辑版需要有网址，无须输入直接点上面\"无密码网址\"按钮";
inline const std::wstring kEmptyClipboard = L"剪辑板是空的";
inline const std::wstring kEmptyClipboardTitle = L"空的哦";
inline const std::wstring kNoAddress = L"剪辑版没有网址";
inline const std::wstring kNoAddressTitle = L"提醒：";
inline const std::wstring kShareUsage =
    L"先把你需要打开的『有密码的』网盘地址复制到电脑剪切板，然后点击\"有密码网盘\"按钮，即可直接打"
    L"开网盘地址，同时自动复制里面的密码到电脑剪切板，只需要ctrl+v粘贴即可，此软件的价值是省略了"
    L"一些多余的步骤，如此而已。";
inline const std::wstring kLinkUsage =
    L"先把你需要打开的『无密码网址』复制到电脑剪切板，然后点击\"无密码网址\"按钮，即可直接打开网盘"
    L"地址此软件的价值是省略了打开浏览器、粘贴网址、按回车键等一些多余的步骤，如此而已。";
}  // namespace texts

}  // namespace qp::e2e
