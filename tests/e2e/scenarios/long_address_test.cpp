// Addresses of any length: the program lives on, stays responsive and shows what it read; an
// address longer than a browser takes (2,083 characters), or than Wine's ShellExecute takes (995),
// is not handed on to open.
#include <string>
#include <vector>

#include "scenario.h"

namespace qp::e2e {
namespace {

// An address of exactly this many characters.
std::wstring address_of_length(std::size_t length) {
    std::wstring address = L"https://www.example.com/";
    address.resize(length, L'a');
    return address;
}

class LongAddress : public Scenario, public testing::WithParamInterface<std::size_t> {};

TEST_P(LongAddress, LeavesTheProgramRunningAndResponsive) {
    const std::wstring address = address_of_length(GetParam());
    ASSERT_TRUE(app.click(kMinimizeOption));  // off, so that the window stays to be read
    ASSERT_TRUE(clipboard::put(address));
    ASSERT_TRUE(app.click(kOpenLink));
    EXPECT_TRUE(app.shows(kLinkBox, address));
    ASSERT_TRUE(app.running());
    EXPECT_TRUE(urls.are(address.size() <= 995 ? std::vector<std::wstring>{address}
                                               : std::vector<std::wstring>{}));
    // Still answering clicks: a second click after another text.
    ASSERT_TRUE(clipboard::put(L"没有网址"));
    ASSERT_TRUE(app.click(kOpenLink));
    EXPECT_TRUE(app.message_box(texts::kNoAddress, texts::kNoAddressTitle, true));
    ASSERT_TRUE(app.close_message_box());
}

INSTANTIATE_TEST_SUITE_P(, LongAddress, testing::Values(995, 996, 1100, 2083, 2084, 5000, 100000),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace qp::e2e
