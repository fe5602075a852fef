// Only web addresses reach the shell, and none can add arguments to the browser's command.
#include "host/web_address.h"

#include <gtest/gtest.h>

#include <optional>

#include "host/headless_host.h"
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
        // a quote that follows a lead byte is a quote to the shell all the same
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
        EXPECT_EQ(web_address_for_shell(c.text), c.handed_on) << escaped(c.text);
    }
}

TEST(WebAddress, OpenUrlHandsOnlyVettedAddressesToTheShell) {
    HeadlessHost host;
    host.open_url("C:\\Windows\\System32\\calc.exe");
    host.open_url("http://a.cn/\"x");
    EXPECT_EQ(host.effects(), std::vector<Effect>{Effect::url_opened("http://a.cn/%22x")});
}

}  // namespace
}  // namespace qp
