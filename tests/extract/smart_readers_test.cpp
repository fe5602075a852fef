// The two buttons with the smart reading chosen: what they show, open and copy.
#include "extract/smart_readers.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/headless_fixture.h"
#include "tests/support/program_texts.h"

namespace qp {
namespace {

using Effects = std::vector<Effect>;

const AnsiText kLink = "https://pan.baidu.com/s/1AbC-dEf_9";

class SmartReaders : public HeadlessTest {
  protected:
    SmartReaders() { copy("before"); }

    const Effects& read_share(const AnsiText& clipboard, bool open_and_copy = true,
                              bool minimize = false) {
        set_option(kOpenAndCopy, open_and_copy);
        set_option(kMinimizeOption, minimize);
        copy(clipboard);
        read_protected_share_smartly(host);
        return host.effects();
    }

    const Effects& read_link(const AnsiText& clipboard, bool minimize = false) {
        set_option(kMinimizeOption, minimize);
        copy(clipboard);
        read_plain_link_smartly(host);
        return host.effects();
    }
};

TEST_F(SmartReaders, OpensTheShareAndCopiesItsCode) {
    const AnsiText message =
        "百度网盘：https://pan.baidu.com/s/1AbC-dEf_9（提取码：x7Kq）\r\n--来自百度网盘";
    EXPECT_EQ(read_share(message),
              (Effects{
                  Effect::control_text(
                      kMessageBox,
                      "百度网盘：https://pan.baidu.com/s/1AbC-dEf_9（提取码：x7Kq）--来自百度网盘"),
                  Effect::control_text(kCodeBox, "x7Kq"),
                  Effect::control_text(kShareLinkBox, kLink),
                  Effect::url_opened(kLink),
                  Effect::clipboard_written("x7Kq"),
              }));
}

TEST_F(SmartReaders, MinimizesAfterOpeningAndBeforeCopying) {
    const Effects& effects = read_share("https://pan.baidu.com/s/1AbC-dEf_9 密码:x7Kq", true, true);
    ASSERT_EQ(effects.size(), 6u);
    EXPECT_EQ(effects[3], Effect::url_opened(kLink));
    EXPECT_EQ(effects[4], Effect::main_minimized());
    EXPECT_EQ(effects[5], Effect::clipboard_written("x7Kq"));
}

TEST_F(SmartReaders, AShareWithoutCodeLeavesTheClipboardAsItWas) {
    const AnsiText message =
        "我用夸克网盘分享了「资料」\r\n链接：https://pan.quark.cn/s/7011783a0347";
    EXPECT_EQ(
        read_share(message),
        (Effects{
            Effect::control_text(
                kMessageBox, "我用夸克网盘分享了「资料」链接：https://pan.quark.cn/s/7011783a0347"),
            Effect::control_text(kCodeBox, ""),
            Effect::control_text(kShareLinkBox, "https://pan.quark.cn/s/7011783a0347"),
            Effect::url_opened("https://pan.quark.cn/s/7011783a0347"),
        }));
    EXPECT_EQ(host.clipboard(), message);
}

TEST_F(SmartReaders, WithOpenAndCopyOffFillsTheBoxesOnly) {
    EXPECT_EQ(read_share("https://pan.baidu.com/s/1AbC-dEf_9 密码:x7Kq", false),
              (Effects{
                  Effect::control_text(kMessageBox, "https://pan.baidu.com/s/1AbC-dEf_9 密码:x7Kq"),
                  Effect::control_text(kCodeBox, "x7Kq"),
                  Effect::control_text(kShareLinkBox, kLink),
              }));
    // The second-use button works on what the boxes show.
    host.clear_effects();
    click(kSecondUse);
    EXPECT_EQ(host.effects(),
              (Effects{Effect::url_opened(kLink), Effect::clipboard_written("x7Kq")}));
}

TEST_F(SmartReaders, WithoutAnAddressOnlyTheMessage) {
    host.set_control_text(kMessageBox, "kept");
    for (const AnsiText& clipboard :
         {AnsiText(""), AnsiText("提取码：x7Kq"), AnsiText("pan.baidu.com")}) {
        host.clear_effects();
        EXPECT_EQ(read_share(clipboard),
                  (Effects{Effect::message_shown("剪辑板里没有找到网盘链接", "提醒：",
                                                 MessageStyle::information, Window::main)}));
        EXPECT_EQ(host.clipboard(), clipboard);
    }
    EXPECT_EQ(host.text_of(kMessageBox), "kept");
}

TEST_F(SmartReaders, PlainLinkOpensTheFirstAddressCutWhereItEnds) {
    EXPECT_EQ(read_link("请打开 https://www.example.com/a（官网） 然后 https://b.cn"),
              (Effects{
                  Effect::url_opened("https://www.example.com/a"),
                  Effect::control_text(kLinkBox, "https://www.example.com/a"),
              }));
    host.clear_effects();
    EXPECT_EQ(read_link("见pan.baidu.com/s/1x。", true),
              (Effects{
                  Effect::url_opened("https://pan.baidu.com/s/1x"),
                  Effect::main_minimized(),
                  Effect::control_text(kLinkBox, "https://pan.baidu.com/s/1x"),
              }));
}

TEST_F(SmartReaders, PlainLinkWithoutAddressOnlyTheMessage) {
    for (const AnsiText& clipboard : {AnsiText(""), AnsiText("http:// 没有")}) {
        host.clear_effects();
        EXPECT_EQ(read_link(clipboard),
                  (Effects{Effect::message_shown(cp936_of(texts::kNoAddress),
                                                 cp936_of(texts::kNoAddressTitle),
                                                 MessageStyle::information, Window::main)}));
    }
}

}  // namespace
}  // namespace qp
