// Only web addresses reach the system to be opened, and none can add arguments to the browser's
// command.
#include "platform/web_address.h"

#include <gtest/gtest.h>

#include <optional>

#include "host/headless/headless_host.h"
#include "tests/support/text_support.h"

namespace qp {
namespace {

struct AddressCase {
    AnsiText text;
    std::optional<AnsiText> handed_on;
};

TEST(WebAddress, OnlyHttpAndHttpsInAnyCaseAreHandedOn) {
    const AddressCase cases[] = {
        {"http://a.cn/s/1", AnsiText("http://a.cn/s/1")},
        {"https://a.cn/s/1 ", AnsiText("https://a.cn/s/1 ")},
        {"HtTpS://A.CN/X", AnsiText("HtTpS://A.CN/X")},
        {"http://", AnsiText("http://")},
        {"http://a.cn/\"x\" --flag", AnsiText("http://a.cn/%22x%22 --flag")},
        // a quote that follows a lead byte is a quote to the system all the same
        {hex("68 74 74 70 3A 2F 2F 81 22"), hex("68 74 74 70 3A 2F 2F 81 25 32 32")},
        {"httpd.exe", std::nullopt},
        {"http..\\..\\x.bat", std::nullopt},
        {"http:/a.cn", std::nullopt},
        {"http:\\\\a.cn", std::nullopt},
        {"https:", std::nullopt},
        {" http://a.cn", std::nullopt},
        {"file:///C:/x.bat", std::nullopt},
        {"ftp://a.cn", std::nullopt},
        {"", std::nullopt},
    };
    for (const AddressCase& c : cases) {
        EXPECT_EQ(web_address_to_open(c.text), c.handed_on) << escaped(c.text);
    }
}

// "http://a.cn/" followed by fill up to the given number of characters.
AnsiText address_of(int characters, const std::string& fill = "a", const std::string& end = "") {
    std::string text = "http://a.cn/";
    const int fill_count = characters - 12 - static_cast<int>(end.size());
    for (int i = 0; i < fill_count; ++i) text += fill;
    return AnsiText::from_bytes(text + end);
}

TEST(WebAddress, AnAddressLongerThan2083CharactersIsNotHandedOn) {
    const struct {
        const char* what;
        AnsiText text;
        bool handed_on;
    } cases[] = {
        {"2,083 bytes", address_of(2083), true},
        {"2,084 bytes", address_of(2084), false},
        {"100,000 bytes", address_of(100000), false},
        // A Chinese character is one character to the system, though two bytes here.
        {"2,083 characters in 4,154 bytes", address_of(2083, "分"), true},
        {"2,084 characters in 4,156 bytes", address_of(2084, "分"), false},
        // The quote goes as three characters.
        {"2,081 characters with a quote", address_of(2081, "a", "\""), true},
        {"2,082 characters with a quote", address_of(2082, "a", "\""), false},
        // A lead byte cut off at the end is one more character.
        {"2,083 with a cut-off lead byte", address_of(2083, "a", "\xB7"), true},
        {"2,084 with a cut-off lead byte", address_of(2084, "a", "\xB7"), false},
    };
    for (const auto& c : cases) {
        const std::optional<AnsiText> handed_on = web_address_to_open(c.text);
        EXPECT_EQ(handed_on.has_value(), c.handed_on) << c.what;
    }
}

TEST(WebAddress, OpenUrlHandsOnlyVettedAddressesToTheShell) {
    HeadlessHost host;
    host.open_url("C:\\Windows\\System32\\calc.exe");
    host.open_url("http://a.cn/\"x");
    host.open_url(address_of(2084));
    EXPECT_EQ(host.effects(), std::vector<Effect>{Effect::url_opened("http://a.cn/%22x")});
}

}  // namespace
}  // namespace qp
