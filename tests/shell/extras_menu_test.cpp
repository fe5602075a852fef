// The extras menu: the smart reading as the user's remembered choice, and the about box.
#include "shell/extras_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extract/plain_link_reader.h"
#include "extract/protected_share_reader.h"
#include "tests/support/headless_fixture.h"

namespace qp {
namespace {

using Effects = std::vector<Effect>;

using ExtrasMenu = HeadlessTest;

TEST_F(ExtrasMenu, ItemsInOrder) {
    ASSERT_EQ(std::size(kExtrasMenu), 2u);
    EXPECT_EQ(AnsiText(kExtrasMenu[0].caption), "智能识别网盘链接和提取码");
    EXPECT_TRUE(kExtrasMenu[0].checkable);
    EXPECT_EQ(AnsiText(kExtrasMenu[1].caption), "关于 Quorvel-Pellamor…");
    EXPECT_FALSE(kExtrasMenu[1].checkable);
}

TEST_F(ExtrasMenu, SmartReadingIsOffAndLeavesNothingBehindUntilChosen) {
    EXPECT_FALSE(host.smart_reading());
    EXPECT_FALSE(extras_item_checked(host, kExtrasMenu[0]));
    EXPECT_FALSE(host.stored_smart_reading());

    run_extras_command(host, ExtrasCommand::toggle_smart_reading);
    EXPECT_TRUE(host.smart_reading());
    EXPECT_TRUE(extras_item_checked(host, kExtrasMenu[0]));
    EXPECT_FALSE(extras_item_checked(host, kExtrasMenu[1]));
    EXPECT_TRUE(host.stored_smart_reading());

    run_extras_command(host, ExtrasCommand::toggle_smart_reading);
    EXPECT_FALSE(host.smart_reading());
    EXPECT_FALSE(host.stored_smart_reading());
    EXPECT_TRUE(host.effects().empty());
}

TEST_F(ExtrasMenu, AStartAfterChoosingItStartsWithIt) {
    HeadlessHost restarted;
    restarted.preset_stored_smart_reading(true);
    restarted.open_window(Window::main);
    EXPECT_TRUE(restarted.smart_reading());
    restarted.put_on_clipboard("链接：https://pan.baidu.com/s/1x（提取码：ab12）");
    ASSERT_TRUE(restarted.press(kOpenShare));
    run_click_command(restarted, kOpenShare);
    EXPECT_EQ(restarted.clipboard(), "ab12");
    EXPECT_EQ(restarted.text_of(kShareLinkBox), "https://pan.baidu.com/s/1x");
}

TEST_F(ExtrasMenu, AboutNamesTheProgramItsVersionAndLicence) {
    run_extras_command(host, ExtrasCommand::show_about);
    ASSERT_EQ(host.effects().size(), 1u);
    const Effect& shown = host.effects()[0];
    EXPECT_EQ(shown.kind, Effect::Kind::message_shown);
    EXPECT_EQ(shown.style, MessageStyle::information);
    EXPECT_EQ(shown.owner, Window::main);
    EXPECT_EQ(shown.title, "关于 Quorvel-Pellamor");
    const std::string text(shown.text.bytes());
    for (const char* part : {"Quorvel-Pellamor", "版本1.2", "MIT"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

// With the smart reading off, both buttons do exactly what the specified readers do: on
// messages that the smart reading reads differently, the clicks give the specified effects.
TEST_F(ExtrasMenu, WithSmartReadingOffTheButtonsReadAsSpecified) {
    const struct {
        const char* button;
        void (*reader)(HostOperations&);
        AnsiText message;
    } cases[] = {
        {kOpenShare, read_protected_share, "https://pan.baidu.com/s/1x（提取码：ab12）"},
        {kOpenShare, read_protected_share, "提取码：ab12"},
        {kOpenShare, read_protected_share, "没有链接"},
        {kOpenLink, read_plain_link, "见 https://a.cn/x 和 https://b.cn/y"},
    };
    // A freshly started program with the message copied and the smart reading as stored.
    const auto started = [](const AnsiText& message, bool stored) {
        auto host = std::make_unique<HeadlessHost>();
        host->preset_stored_smart_reading(stored);
        host->open_window(Window::main);
        host->put_on_clipboard(message);
        host->clear_effects();
        return host;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(escaped(c.message));
        const auto specified = started(c.message, false);
        c.reader(*specified);
        const auto smart = started(c.message, true);
        run_click_command(*smart, c.button);
        ASSERT_NE(smart->effects(), specified->effects());  // the case tells the two apart

        const auto chosen_off = started(c.message, false);
        run_click_command(*chosen_off, c.button);
        EXPECT_EQ(chosen_off->effects(), specified->effects());
    }
}

}  // namespace
}  // namespace qp
