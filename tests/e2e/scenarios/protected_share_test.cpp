// "有密码网盘": the share message on the clipboard becomes a link opened and a code copied.
#include <vector>

#include "scenario.h"
#include "tests/support/share_cases.h"

namespace qp::e2e {
namespace {

const std::wstring kBaidu = L"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh";
const std::wstring kTianyi = L"https://cloud.189.cn/t/QpR7vYzA2bCd";
const std::wstring kLanzou = L"https://www.lanzoux.com/iQp7vYz";
// Two messages for the scenarios that take more than one step (kept out of the checks, whose
// text a failure prints).
const std::wstring kBaiduMessage = kBaidu + L" 提取码：a1b2";
const std::wstring kTianyiMessage = kTianyi + L"（访问码：x9k3）";

class ProtectedShare : public Scenario, public testing::WithParamInterface<ShareCase> {};

TEST_P(ProtectedShare, FillsTheBoxesOpensTheLinkAndCopiesTheCode) {
    const ShareCase& c = GetParam();
    const std::wstring link = from_cp936(c.link);
    const std::wstring code = from_cp936(c.code);
    ASSERT_TRUE(app.click(kMinimizeOption));  // off, so that the window stays to be read
    ASSERT_TRUE(clipboard::put(from_cp936(c.clipboard)));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(app.shows(kMessageBox, from_cp936(c.content)));
    EXPECT_TRUE(app.shows(kShareLinkBox, link));
    EXPECT_TRUE(app.shows(kCodeBox, code));
    EXPECT_TRUE(urls.are(c.opened ? std::vector<std::wstring>{link} : std::vector<std::wstring>{}));
    EXPECT_TRUE(clipboard::holds(code));
    EXPECT_TRUE(app.minimized(false));
    EXPECT_TRUE(app.no_message_box());
}

INSTANTIATE_TEST_SUITE_P(, ProtectedShare, testing::ValuesIn(on_screen(share_cases())),
                         [](const auto& info) { return info.param.name; });

using ProtectedShareWindow = Scenario;

// Four bytes end inside the third character: its lead byte shows as U+FFFD, in the box and on
// the clipboard; a web page's no-break space arrives as a space. (The table above holds texts
// that cross both ways unchanged.)
TEST_F(ProtectedShareWindow, CodeCutInsideACharacterShowsAReplacementCharacter) {
    ASSERT_TRUE(app.click(kMinimizeOption));
    ASSERT_TRUE(clipboard::put(kBaidu + L"\u00A0提取码：a中文x"));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(app.shows(kMessageBox, kBaidu + L" 提取码：a中文x"));
    EXPECT_TRUE(app.shows(kShareLinkBox, kBaidu));
    EXPECT_TRUE(app.shows(kCodeBox, L"a中\uFFFD"));
    EXPECT_TRUE(urls.are({kBaidu}));
    EXPECT_TRUE(clipboard::holds(L"a中\uFFFD"));
}

TEST_F(ProtectedShareWindow, MinimizesAfterOpeningWhileTheOptionIsOnAndTheHelpWindowHidesWithIt) {
    ASSERT_TRUE(app.click(kShareHelp));
    ASSERT_TRUE(app.help_window_shows(texts::kShareUsage));
    ASSERT_TRUE(clipboard::put(kTianyiMessage));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(urls.are({kTianyi}));
    EXPECT_TRUE(app.minimized(true));
    EXPECT_TRUE(app.help_window_shown(false));
    EXPECT_TRUE(clipboard::holds(L"x9k3"));
    ASSERT_TRUE(app.restore());
    EXPECT_TRUE(app.help_window_shown(true));
    EXPECT_TRUE(app.shows(kShareLinkBox, kTianyi));
}

TEST_F(ProtectedShareWindow, EmptyClipboardShowsItsMessageBoxAndNothingElse) {
    ASSERT_TRUE(clipboard::empty());
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(app.message_box(texts::kEmptyClipboard, texts::kEmptyClipboardTitle, false));
    // While the box is open the main window takes no click.
    EXPECT_FALSE(app.click(kOpenLink));
    ASSERT_TRUE(app.close_message_box());
    EXPECT_TRUE(app.shows(kMessageBox, L""));
    EXPECT_TRUE(app.shows(kShareLinkBox, L""));
    EXPECT_TRUE(app.shows(kCodeBox, L""));
    EXPECT_TRUE(app.shows(kLinkBox, texts::kLinkBoxHint));
    EXPECT_TRUE(urls.are({}));
    EXPECT_TRUE(app.minimized(false));
}

TEST_F(ProtectedShareWindow, SecondUseButtonOpensTheLinkBoxAndCopiesTheCodeBox) {
    ASSERT_TRUE(app.click(kMinimizeOption));
    ASSERT_TRUE(clipboard::put(kBaiduMessage));
    ASSERT_TRUE(app.click(kOpenShare));
    ASSERT_TRUE(urls.are({kBaidu}));

    // With the option off the reader fills the content and code boxes only.
    ASSERT_TRUE(app.click(kOpenAndCopy));
    EXPECT_TRUE(app.checked(kOpenAndCopy, false));
    EXPECT_TRUE(app.visible(kSecondUse, true));
    ASSERT_TRUE(clipboard::put(kTianyiMessage));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(app.shows(kMessageBox, kTianyiMessage));
    EXPECT_TRUE(app.shows(kCodeBox, L"x9k3"));
    EXPECT_TRUE(app.shows(kShareLinkBox, kBaidu));
    EXPECT_TRUE(urls.are({}));
    EXPECT_TRUE(clipboard::holds(kTianyiMessage));

    // The button works on what the boxes hold, and never minimizes.
    ASSERT_TRUE(app.click(kMinimizeOption));
    ASSERT_TRUE(app.click(kSecondUse));
    EXPECT_TRUE(urls.are({kBaidu}));
    EXPECT_TRUE(clipboard::holds(L"x9k3"));
    EXPECT_TRUE(app.minimized(false));

    ASSERT_TRUE(app.click(kOpenAndCopy));
    EXPECT_TRUE(app.visible(kSecondUse, false));
}

TEST_F(ProtectedShareWindow, ClearButtonsEmptyTheirBoxesAfterWhichTheSecondUseButtonDoesNothing) {
    ASSERT_TRUE(app.click(kMinimizeOption));
    ASSERT_TRUE(clipboard::put(kBaiduMessage));
    ASSERT_TRUE(app.click(kOpenShare));
    ASSERT_TRUE(app.shows(kShareLinkBox, kBaidu));
    ASSERT_TRUE(urls.are({kBaidu}));

    ASSERT_TRUE(app.click(kClearShare));
    EXPECT_TRUE(app.shows(kMessageBox, L""));
    EXPECT_TRUE(app.shows(kShareLinkBox, L""));
    EXPECT_TRUE(app.shows(kCodeBox, L""));
    EXPECT_TRUE(app.shows(kLinkBox, texts::kLinkBoxHint));
    EXPECT_TRUE(clipboard::holds(L"a1b2"));

    ASSERT_TRUE(app.click(kClearLink));
    EXPECT_TRUE(app.shows(kLinkBox, L""));

    ASSERT_TRUE(clipboard::put(L"unchanged"));
    ASSERT_TRUE(app.click(kOpenAndCopy));
    ASSERT_TRUE(app.click(kSecondUse));
    EXPECT_TRUE(urls.are({}));
    EXPECT_TRUE(clipboard::holds(L"unchanged"));
}

}  // namespace
}  // namespace qp::e2e
