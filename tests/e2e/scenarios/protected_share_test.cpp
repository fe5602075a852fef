// "有密码网盘": the share message on the clipboard becomes a link opened and a code copied.
#include <vector>

#include "scenario.h"

namespace qp::e2e {
namespace {

struct ShareCase {
    const char* name;
    std::wstring clipboard;
    // What follows one click, with the open-and-copy option on.
    std::wstring content;
    std::wstring link;
    std::wstring code;
    std::vector<std::wstring> opened;
    std::wstring clipboard_after;
};

void PrintTo(const ShareCase& c, std::ostream* out) {
    *out << c.name;
}

const std::wstring kBaidu = L"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh";
const std::wstring kTianyi = L"https://cloud.189.cn/t/QpR7vYzA2bCd";
const std::wstring kLanzou = L"https://www.lanzoux.com/iQp7vYz";
// Two messages for the scenarios that take more than one step (kept out of the checks, whose
// text a failure prints).
const std::wstring kBaiduMessage = kBaidu + L" 提取码：a1b2";
const std::wstring kTianyiMessage = kTianyi + L"（访问码：x9k3）";

// The program converts texts between UTF-16 and code page 936, where a Chinese character takes
// two bytes: a long Chinese message shows whether the whole of it crosses both ways.
const std::wstring kLongChinese = [] {
    std::wstring text;
    for (int i = 0; i < 400; ++i) text += L"分享";
    return text;
}();

const ShareCase kShareCases[] = {
    {"ExtractionCodeOnTheFirstOfTwoLines",
     L"链接：" + kBaidu + L" 提取码：a1b2\r\n复制这段内容后打开百度网盘手机App，操作更方便哦",
     L"链接：" + kBaidu + L" 提取码：a1b2复制这段内容后打开百度网盘手机App，操作更方便哦",
     kBaidu,
     L"a1b2",
     {kBaidu},
     L"a1b2"},
    {"AccessCodeInFullWidthBracketsAfterTheLink",
     kTianyi + L"（访问码：x9k3）",
     kTianyi + L"（访问码：x9k3）",
     kTianyi,
     L"x9k3",
     {kTianyi},
     L"x9k3"},
    {"ChineseWordsGluedToTheLinkAreStrippedButNotTheirComma",
     kLanzou + L"分享的文件，请查收 提取码：5fgh",
     kLanzou + L"分享的文件，请查收 提取码：5fgh",
     kLanzou + L"，",
     L"5fgh",
     {kLanzou + L"，"},
     L"5fgh"},
    {"PasswordMarkerRemovesEverySpace",
     L"链接: " + kBaidu + L" 密码: qp42",
     L"链接:" + kBaidu + L"密码:qp42",
     kBaidu,
     L"qp42",
     {kBaidu},
     L"qp42"},
    {"SchemeInCapitalsGivesNoLinkButTheCodeIsCopied",
     L"HTTPS://PAN.BAIDU.COM/S/1ABC 提取码：wxyz",
     L"HTTPS://PAN.BAIDU.COM/S/1ABC 提取码：wxyz",
     L"",
     L"wxyz",
     {},
     L"wxyz"},
    {"ChineseCodeKeepsTwoCharacters",
     kBaidu + L" 提取码：中文字符",
     kBaidu + L" 提取码：中文字符",
     kBaidu,
     L"中文",
     {kBaidu},
     L"中文"},
    // Four bytes end inside the third character: its lead byte shows as U+FFFD, in the box and
    // on the clipboard; a web page's no-break space arrives as a space.
    {"CodeCutInsideACharacterShowsAReplacementCharacter",
     kBaidu + L"\u00A0提取码：a中文x",
     kBaidu + L" 提取码：a中文x",
     kBaidu,
     L"a中\uFFFD",
     {kBaidu},
     L"a中\uFFFD"},
    {"CodeThatReadsPasswordMakesTheSecondPassActOnIt",
     kBaidu + L" 提取码：密码",
     L"密码",
     kBaidu,
     L"",
     {kBaidu},
     L""},
    {"CodeAfterALongChineseMessage",
     kLongChinese + L" " + kBaidu + L" 提取码：qp77",
     kLongChinese + L" " + kBaidu + L" 提取码：qp77",
     kBaidu,
     L"qp77",
     {kBaidu},
     L"qp77"},
    {"LinkThatIsNoWebAddressIsShownButNotOpened",
     L"http:pan.example.com/s/1 提取码：abcd",
     L"http:pan.example.com/s/1 提取码：abcd",
     L"http:pan.example.com/s/1",
     L"abcd",
     {},
     L"abcd"},
};

class ProtectedShare : public Scenario, public testing::WithParamInterface<ShareCase> {};

TEST_P(ProtectedShare, FillsTheBoxesOpensTheLinkAndCopiesTheCode) {
    const ShareCase& c = GetParam();
    ASSERT_TRUE(app.click(kMinimizeOption));  // off, so that the window stays to be read
    ASSERT_TRUE(clipboard::put(c.clipboard));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(app.shows(kContentBox, c.content));
    EXPECT_TRUE(app.shows(kShareLinkBox, c.link));
    EXPECT_TRUE(app.shows(kCodeBox, c.code));
    EXPECT_TRUE(urls.are(c.opened));
    EXPECT_TRUE(clipboard::holds(c.clipboard_after));
    EXPECT_TRUE(app.minimized(false));
    EXPECT_TRUE(app.no_message_box());
}

INSTANTIATE_TEST_SUITE_P(, ProtectedShare, testing::ValuesIn(kShareCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ProtectedShareWindow = Scenario;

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
    EXPECT_TRUE(app.shows(kContentBox, L""));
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
    EXPECT_TRUE(app.shows(kContentBox, kTianyiMessage));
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
    EXPECT_TRUE(app.shows(kContentBox, L""));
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
