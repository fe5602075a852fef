// "无密码网址": the first web address of the copied text is opened and shown.
#include <vector>

#include "scenario.h"

namespace qp::e2e {
namespace {

struct LinkCase {
    const char* name;
    std::wstring clipboard;
    std::wstring shown;  // in the link box
    // Exactly as the program hands them to the shell.
    std::vector<std::wstring> opened;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

const LinkCase kLinkCases[] = {
    {"AddressCutAtAFullWidthBracket",
     L"https://www.example.com/download/v2（官方网站）",
     L"https://www.example.com/download/v2",
     {L"https://www.example.com/download/v2"}},
    {"AddressAmongChineseWordsKeepsTheSpaceAfterIt",
     L"请打开 https://www.example.com/a/b 然后登录",
     L"https://www.example.com/a/b ",
     {L"https://www.example.com/a/b "}},
    {"AddressCutAtABracketInItsPath",
     L"https://en.example.org/wiki/Qp_(tool)",
     L"https://en.example.org/wiki/Qp_",
     {L"https://en.example.org/wiki/Qp_"}},
    {"SchemeInAnyCaseIsOpened",
     L"httpS://Example.com/Q",
     L"httpS://Example.com/Q",
     {L"httpS://Example.com/Q"}},
    {"DoubleQuotesReachTheBrowserEscaped",
     L"https://example.com/s?q=\"qp\"",
     L"https://example.com/s?q=\"qp\"",
     {L"https://example.com/s?q=%22qp%22"}},
    // Texts that the shell would open, though neither is a web address.
    {"HttpWithoutSlashesOpensNothing",
     L"http:www.example.com/没有斜线",
     L"http:www.example.com/",
     {}},
    {"HttpPathThatWouldStartAProgramOpensNothing",
     L"http:\\\\server\\share\\setup.exe",
     L"http:\\\\server\\share\\setup.exe",
     {}},
};

class PlainLink : public Scenario, public testing::WithParamInterface<LinkCase> {};

TEST_P(PlainLink, OpensAndShowsTheAddressAndLeavesTheClipboard) {
    const LinkCase& c = GetParam();
    ASSERT_TRUE(app.click(kMinimizeOption));  // off, so that the window stays to be read
    ASSERT_TRUE(clipboard::put(c.clipboard));
    ASSERT_TRUE(app.click(kOpenLink));
    EXPECT_TRUE(app.shows(kLinkBox, c.shown));
    EXPECT_TRUE(urls.are(c.opened));
    EXPECT_TRUE(clipboard::holds(c.clipboard));
    EXPECT_TRUE(app.no_message_box());
    EXPECT_TRUE(app.minimized(false));
}

INSTANTIATE_TEST_SUITE_P(, PlainLink, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoAddressCase {
    const char* name;
    const wchar_t* clipboard;  // nullptr: an empty clipboard
};

void PrintTo(const NoAddressCase& c, std::ostream* out) {
    *out << c.name;
}

const NoAddressCase kNoAddressCases[] = {
    {"EmptyClipboard", nullptr},
    {"TextWithoutAddress", L"今天天气很好，没有网址"},
    {"SchemeInCapitals", L"HTTPS://WWW.EXAMPLE.COM/"},
};

class PlainLinkWithoutAddress : public Scenario,
                                public testing::WithParamInterface<NoAddressCase> {};

TEST_P(PlainLinkWithoutAddress, ShowsItsMessageBoxAndNothingElse) {
    const NoAddressCase& c = GetParam();
    ASSERT_TRUE(c.clipboard ? clipboard::put(c.clipboard) : clipboard::empty());
    ASSERT_TRUE(app.click(kOpenLink));
    EXPECT_TRUE(app.message_box(texts::kNoAddress, texts::kNoAddressTitle, true));
    ASSERT_TRUE(app.close_message_box());
    EXPECT_TRUE(app.shows(kLinkBox, texts::kLinkBoxHint));
    EXPECT_TRUE(urls.are({}));
    EXPECT_TRUE(app.minimized(false));
}

INSTANTIATE_TEST_SUITE_P(, PlainLinkWithoutAddress, testing::ValuesIn(kNoAddressCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PlainLinkWindow = Scenario;

TEST_F(PlainLinkWindow, MinimizesAfterOpeningWhileTheOptionIsOn) {
    ASSERT_TRUE(clipboard::put(kLinkCases[0].clipboard));
    ASSERT_TRUE(app.click(kOpenLink));
    EXPECT_TRUE(urls.are({L"https://www.example.com/download/v2"}));
    EXPECT_TRUE(app.minimized(true));
    EXPECT_TRUE(app.shows(kLinkBox, L"https://www.example.com/download/v2"));
}

}  // namespace
}  // namespace qp::e2e
