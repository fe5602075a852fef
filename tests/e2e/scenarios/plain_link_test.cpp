// "无密码网址": the first web address of the copied text is opened and shown.
#include <vector>

#include "scenario.h"
#include "tests/support/share_cases.h"

namespace qp::e2e {
namespace {

// Each row gives, as CP936 bytes turned into wide text, the copied text, the address expected to
// open (empty when none should) and what the link box then shows.
class PlainLink : public Scenario, public testing::WithParamInterface<LinkCase> {};

TEST_P(PlainLink, OpensAndShowsTheAddressAndLeavesTheClipboard) {
    const LinkCase& c = GetParam();
    const std::wstring copied = from_cp936(c.clipboard);
    std::vector<std::wstring> opened;
    // An empty opened field expects no address at all, so the list stays empty instead of holding
    // one empty string.
    if (!c.opened.empty()) opened.push_back(from_cp936(c.opened));
    ASSERT_TRUE(app.click(kMinimizeOption));  // off, so that the window stays to be read
    ASSERT_TRUE(clipboard::put(copied));
    ASSERT_TRUE(app.click(kOpenLink));
    EXPECT_TRUE(app.shows(kLinkBox, from_cp936(c.shown)));
    EXPECT_TRUE(urls.are(opened));
    // Opening leaves the clipboard untouched: the copied text is still there.
    EXPECT_TRUE(clipboard::holds(copied));
    EXPECT_TRUE(app.no_message_box());
    EXPECT_TRUE(app.minimized(false));
}

// Only the rows marked on_screen run here, each named by its row's name, so names must be unique
// valid test names.
INSTANTIATE_TEST_SUITE_P(, PlainLink, testing::ValuesIn(on_screen(link_cases())),
                         [](const auto& info) { return info.param.name; });

struct NoAddressCase {
    const char* name;
    const wchar_t* clipboard;  // nullptr: an empty clipboard
};

// Lets a failing case print as its name instead of its raw fields.
void PrintTo(const NoAddressCase& c, std::ostream* out) {
    *out << c.name;
}

// The capitals row shows that an upper-case scheme is not taken for an address.
const NoAddressCase kNoAddressCases[] = {
    {"EmptyClipboard", nullptr},
    {"TextWithoutAddress", L"今天天气很好，没有网址"},
    {"SchemeInCapitals", L"HTTPS://WWW.EXAMPLE.COM/"},
};

class PlainLinkWithoutAddress : public Scenario,
                                public testing::WithParamInterface<NoAddressCase> {};

TEST_P(PlainLinkWithoutAddress, ShowsItsMessageBoxAndNothingElse) {
    const NoAddressCase& c = GetParam();
    // A null clipboard field empties the clipboard instead of putting text on it.
    ASSERT_TRUE(c.clipboard ? clipboard::put(c.clipboard) : clipboard::empty());
    ASSERT_TRUE(app.click(kOpenLink));
    EXPECT_TRUE(app.message_box(texts::kNoAddress, texts::kNoAddressTitle, true));
    // The box has to be closed before the window is checked; the link box keeps its hint.
    ASSERT_TRUE(app.close_message_box());
    EXPECT_TRUE(app.shows(kLinkBox, texts::kLinkBoxHint));
    EXPECT_TRUE(urls.are({}));
    // The option is still on, yet with nothing opened the window stays up.
    EXPECT_TRUE(app.minimized(false));
}

INSTANTIATE_TEST_SUITE_P(, PlainLinkWithoutAddress, testing::ValuesIn(kNoAddressCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PlainLinkWindow = Scenario;

TEST_F(PlainLinkWindow, MinimizesAfterOpeningWhileTheOptionIsOn) {
    // The address stops at the full-width parenthesis, so "（官方网站）" is neither opened nor shown.
    ASSERT_TRUE(clipboard::put(L"https://www.example.com/download/v2（官方网站）"));
    ASSERT_TRUE(app.click(kOpenLink));
    EXPECT_TRUE(urls.are({L"https://www.example.com/download/v2"}));
    // No click on the option here: it starts on, so opening minimizes.
    EXPECT_TRUE(app.minimized(true));
    EXPECT_TRUE(app.shows(kLinkBox, L"https://www.example.com/download/v2"));
}

}  // namespace
}  // namespace qp::e2e
