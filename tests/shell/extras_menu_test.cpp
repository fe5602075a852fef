// The extras menu: the smart reading as the user's remembered choice, and the about box.
#include "shell/extras_menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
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

// The menu's two items as the smart reading being off shows them.
TEST_F(ExtrasMenu, ItemsInOrder) {
    // The smart reading is off at start, so there are only two items, and neither has a submenu.
    const std::vector<ExtrasMenuItem> menu = extras_menu(host);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].caption, "智能识别网盘链接和提取码");
    EXPECT_TRUE(menu[0].checkable);
    EXPECT_EQ(menu[1].caption, "关于 Quorvel-Pellamor…");
    EXPECT_FALSE(menu[1].checkable);
    for (const ExtrasMenuItem& item : menu) EXPECT_TRUE(item.submenu.empty());
}

TEST_F(ExtrasMenu, SmartReadingIsOffAndLeavesNothingBehindUntilChosen) {
    const ExtrasCommand toggle{ExtrasAction::toggle_smart_reading, {}};
    EXPECT_FALSE(host.smart_reading());
    EXPECT_FALSE(extras_menu(host)[0].checked);
    EXPECT_FALSE(host.stored_smart_reading());

    // Turning the option on puts the recent-shares item in front, which moves the smart reading
    // item from index 0 to index 1. The stored value follows each toggle.
    run_extras_command(host, toggle);
    EXPECT_TRUE(host.smart_reading());
    const std::vector<ExtrasMenuItem> menu = extras_menu(host);
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_TRUE(menu[1].checked);
    EXPECT_FALSE(menu[2].checked);
    EXPECT_TRUE(host.stored_smart_reading());

    run_extras_command(host, toggle);
    EXPECT_FALSE(host.smart_reading());
    EXPECT_FALSE(host.stored_smart_reading());
    // Neither toggle shows, opens or writes anything as an effect.
    EXPECT_TRUE(host.effects().empty());
}

TEST_F(ExtrasMenu, AStartAfterChoosingItStartsWithIt) {
    // A separate host stands for a new start: the stored choice is set before the main window
    // opens, and the opened window takes it over.
    HeadlessHost restarted;
    restarted.preset_stored_smart_reading(true);
    restarted.open_window(Window::main);
    EXPECT_TRUE(restarted.smart_reading());
    restarted.put_on_clipboard("链接：https://pan.baidu.com/s/1x（提取码：ab12）");
    ASSERT_TRUE(restarted.press(kOpenShare));
    run_click_command(restarted, kOpenShare);
    EXPECT_EQ(restarted.clipboard(), "ab12");
    // With the smart reading on, the code goes to the clipboard and is also appended to the link
    // as a pwd parameter.
    EXPECT_EQ(restarted.text_of(kShareLinkBox), "https://pan.baidu.com/s/1x?pwd=ab12");
}

TEST_F(ExtrasMenu, AboutNamesTheProgramItsVersionAndLicence) {
    run_extras_command(host, {ExtrasAction::show_about, {}});
    // Exactly one effect is expected: an information message owned by the main window. Its text is
    // checked only for the presence of each part.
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

// With the smart reading off, both buttons do exactly what the default readers do: on
// messages that the smart reading reads differently, the clicks give the default effects.
TEST_F(ExtrasMenu, WithSmartReadingOffTheButtonsReadByDefault) {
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
        // Each variant runs on its own fresh host so that effects never mix between them.
        auto host = std::make_unique<HeadlessHost>();
        host->preset_stored_smart_reading(stored);
        host->open_window(Window::main);
        host->put_on_clipboard(message);
        // Drops the effects of opening the window, so that only the reading's effects are
        // compared.
        host->clear_effects();
        return host;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(escaped(c.message));
        const auto by_default = started(c.message, false);
        c.reader(*by_default);
        const auto smart = started(c.message, true);
        run_click_command(*smart, c.button);
        // This guards the case: if the smart reading gave the same effects, the comparison below
        // would prove nothing.
        ASSERT_NE(smart->effects(), by_default->effects());  // the case tells the two apart

        const auto chosen_off = started(c.message, false);
        run_click_command(*chosen_off, c.button);
        // A program started with the choice off must click exactly as the default reader acts.
        EXPECT_EQ(chosen_off->effects(), by_default->effects());
    }
}

// The smart reading on, with two shares kept, in a clock of its own.
class RecentSharesMenu : public HeadlessTest {
  protected:
    RecentSharesMenu() {
        // The items show the local time; the test's is UTC.
        setenv("TZ", "UTC0", 1);
        tzset();
        host.preset_stored_smart_reading(true);
        // Each record holds a Unix time, the link, the code and the archive password, separated by
        // tabs. The second record has an empty code and an empty password.
        host.preset_stored_recent_shares({
            "1765611060\thttps://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX?pwd=ykyi\tykyi\t52pj",
            "1734000000\thttps://pan.quark.cn/s/08e6a51baaf3\t\t",
        });
        // The clock is 88,940 seconds after the first record. A record from the clock's own year
        // shows no year, while the older record keeps its year.
        host.set_time(1765700000);  // 2025-12-14
    }

    ExtrasCommand command_of(const ExtrasMenuItem& item) {
        EXPECT_TRUE(item.command.has_value()) << escaped(item.caption);
        // Records a failure for an item without a command and returns show_about, so the test goes
        // on without throwing.
        return item.command.value_or(ExtrasCommand{ExtrasAction::show_about, {}});
    }
};

TEST_F(RecentSharesMenu, ComeFirstWithWhatCanBeDoneWithEach) {
    const std::vector<ExtrasMenuItem> menu = extras_menu(host);
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[1].caption, "智能识别网盘链接和提取码");
    EXPECT_TRUE(menu[1].checked);
    EXPECT_EQ(menu[2].caption, "关于 Quorvel-Pellamor…");

    const ExtrasMenuItem& recent = menu[0];
    EXPECT_EQ(recent.caption, "最近的分享(&H)");
    // The recent-shares item runs nothing itself; it only opens its submenu.
    EXPECT_FALSE(recent.command);
    ASSERT_EQ(recent.submenu.size(), 4u);
    const ExtrasMenuItem& baidu = recent.submenu[0];
    // The caption is an access key, the service, the link shortened in the middle with an
    // ellipsis, the code and the time.
    EXPECT_EQ(baidu.caption,
              "&1 百度网盘  pan.baidu.com/s/1jLJqPS-7S…babDX?pwd=ykyi  ykyi  12-13 07:31");
    // A share with a code and an archive password gets three actions. A share with neither can
    // only be opened.
    ASSERT_EQ(baidu.submenu.size(), 3u);
    EXPECT_EQ(baidu.submenu[0].caption, "打开并复制提取码(&O)");
    EXPECT_EQ(baidu.submenu[1].caption, "只复制提取码(&C)\tykyi");
    EXPECT_EQ(baidu.submenu[2].caption, "复制解压密码(&A)\t52pj");
    // Last year's share shows its year; without code it can only be opened.
    const ExtrasMenuItem& quark = recent.submenu[1];
    EXPECT_EQ(quark.caption,
              "&2 夸克网盘  pan.quark.cn/s/08e6a51baaf3  无提取码  2024-12-12 10:40");
    ASSERT_EQ(quark.submenu.size(), 1u);
    EXPECT_EQ(quark.submenu[0].caption, "打开(&O)");
    EXPECT_TRUE(recent.submenu[2].caption.empty());  // a separator
    EXPECT_EQ(recent.submenu[3].caption, "清除最近的分享");
}

TEST_F(RecentSharesMenu, OpeningAgainIsAClickAndMovesTheShareOnTop) {
    const ExtrasMenuItem quark = extras_menu(host)[0].submenu[1];
    // Opening the second share rewrites its time to the clock's time and moves it to the top. With
    // the minimize option on, the main window is minimized afterwards.
    run_extras_command(host, command_of(quark.submenu[0]));
    EXPECT_EQ(host.effects(), (Effects{Effect::url_opened("https://pan.quark.cn/s/08e6a51baaf3"),
                                       Effect::main_minimized()}));
    ASSERT_EQ(host.stored_recent_shares().size(), 2u);
    EXPECT_EQ(host.stored_recent_shares()[0],
              "1765700000\thttps://pan.quark.cn/s/08e6a51baaf3\t\t");

    host.clear_effects();
    set_option(kMinimizeOption, false);
    // The opened share now comes first, so the first share has moved to index 1. With the option
    // off, opening copies the code and does not minimize.
    const ExtrasMenuItem baidu = extras_menu(host)[0].submenu[1];
    run_extras_command(host, command_of(baidu.submenu[0]));
    EXPECT_EQ(
        host.effects(),
        (Effects{Effect::url_opened("https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX?pwd=ykyi"),
                 Effect::clipboard_written("ykyi")}));
}

TEST_F(RecentSharesMenu, CopiesTheCodeOrTheArchivePasswordOnly) {
    const ExtrasMenuItem baidu = extras_menu(host)[0].submenu[0];
    run_extras_command(host, command_of(baidu.submenu[1]));
    run_extras_command(host, command_of(baidu.submenu[2]));
    EXPECT_EQ(host.effects(),
              (Effects{Effect::clipboard_written("ykyi"), Effect::clipboard_written("52pj")}));
    // Copying alone leaves the stored list unwritten.
    EXPECT_EQ(host.recent_share_writes(), 0);
}

TEST_F(RecentSharesMenu, ClearingEmptiesTheList) {
    run_extras_command(host, command_of(extras_menu(host)[0].submenu[3]));
    EXPECT_TRUE(host.stored_recent_shares().empty());
    const ExtrasMenuItem recent = extras_menu(host)[0];
    ASSERT_EQ(recent.submenu.size(), 1u);
    // The placeholder item has no command, so it cannot be chosen.
    EXPECT_EQ(recent.submenu[0].caption, "（还没有分享）");
    EXPECT_FALSE(recent.submenu[0].command);  // shown greyed
    EXPECT_TRUE(host.effects().empty());
}

TEST_F(RecentSharesMenu, TurningTheSmartReadingOffRemovesThemAndKeepsNothingNew) {
    // While the option is on, index 1 is the smart reading item. Turning it off empties the stored
    // list and removes the recent-shares item.
    run_extras_command(host, command_of(extras_menu(host)[1]));
    EXPECT_FALSE(host.smart_reading());
    EXPECT_TRUE(host.stored_recent_shares().empty());
    EXPECT_EQ(extras_menu(host).size(), 2u);

    const int writes = host.recent_share_writes();
    copy("https://pan.baidu.com/s/1x 提取码: ab12");
    click(kOpenShare);
    remember_share(host, {"https://pan.baidu.com/s/1x", "ab12", "", 1});
    // Neither the click nor a direct remember_share call writes the list while the option is off.
    EXPECT_EQ(host.recent_share_writes(), writes);
    EXPECT_TRUE(host.stored_recent_shares().empty());
}

}  // namespace
}  // namespace qp
