// The clicks of the main window: their bindings and the small commands.
#include "shell/commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/help_window.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/program_texts.h"

namespace qp {
namespace {

using Effects = std::vector<Effect>;

using MainWindowCommands = HeadlessTest;

// Every option box starts checked and the window starts topmost. The second-use button starts
// hidden because open-and-copy is on. The link box shows a hint text converted to code page 936,
// and the other three boxes start empty.
TEST_F(MainWindowCommands, StartState) {
    for (const char* box : {kTopmostFront, kMinimizeOption, kTopmostBack, kOpenAndCopy})
        EXPECT_TRUE(host.mark_of(box)) << box;
    EXPECT_TRUE(host.is_topmost());
    EXPECT_FALSE(host.is_shown(kSecondUse));
    EXPECT_EQ(host.text_of(kLinkBox), cp936_of(texts::kLinkBoxHint));
    for (const char* box : {kMessageBox, kShareLinkBox, kCodeBox})
        EXPECT_EQ(host.text_of(box), "") << box;
}

TEST_F(MainWindowCommands, ClearButtonsEmptyTheirOwnBoxesOnly) {
    for (const char* box : {kLinkBox, kMessageBox, kShareLinkBox, kCodeBox})
        host.set_control_text(box, "x");
    // The clipboard gets a value so the second click can show that clearing leaves the clipboard
    // untouched.
    copy("kept");
    // Drops the effects of the setup so that only the clicks' effects are compared.
    host.clear_effects();

    click(kClearShare);
    // The share clear empties exactly these three boxes, in this order, and leaves the link box
    // alone.
    EXPECT_EQ(host.effects(), (Effects{
                                  Effect::control_text(kMessageBox, ""),
                                  Effect::control_text(kShareLinkBox, ""),
                                  Effect::control_text(kCodeBox, ""),
                              }));
    EXPECT_EQ(host.text_of(kLinkBox), "x");

    host.clear_effects();
    click(kClearLink);
    EXPECT_EQ(host.effects(), (Effects{Effect::control_text(kLinkBox, "")}));
    EXPECT_EQ(host.clipboard(), "kept");
}

TEST_F(MainWindowCommands, SecondUseButtonShowsExactlyWhileOpenAndCopyIsOff) {
    click(kOpenAndCopy);
    EXPECT_FALSE(host.mark_of(kOpenAndCopy));
    EXPECT_TRUE(host.is_shown(kSecondUse));
    click(kOpenAndCopy);
    EXPECT_TRUE(host.mark_of(kOpenAndCopy));
    EXPECT_FALSE(host.is_shown(kSecondUse));
}

// Open-and-copy is on at start, so the button is hidden. Even with both boxes filled, the click
// yields no effect at all.
TEST_F(MainWindowCommands, AHiddenSecondUseButtonTakesNoClick) {
    host.set_control_text(kShareLinkBox, "http://a.cn/s/1");
    host.set_control_text(kCodeBox, "abcd");
    host.clear_effects();
    click(kSecondUse);
    EXPECT_EQ(host.effects(), Effects{});
}

struct ReopenCase {
    const char* what;
    AnsiText link_box;
    AnsiText code_box;
    std::vector<Effect> effects;

    friend void PrintTo(const ReopenCase& c, std::ostream* out) { *out << c.what; }
};

class ReopenAndCopy : public HeadlessTest, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(ReopenAndCopy, UsesWhatTheBoxesHoldNow) {
    const ReopenCase& c = GetParam();
    // Turning open-and-copy off shows the second-use button, as the test above checks.
    click(kOpenAndCopy);
    // What the user typed counts, not what a reader wrote last.
    host.set_control_text(kShareLinkBox, "http://old.cn/s/0");
    host.type_into(kShareLinkBox, c.link_box);
    host.type_into(kCodeBox, c.code_box);
    // A clipboard value is put in place beforehand so that a case with no code shows the clipboard
    // as not written.
    copy("before");
    host.clear_effects();
    click(kSecondUse);
    EXPECT_EQ(host.effects(), c.effects);
    // The minimize option is on from the start, yet reopening leaves the main window as it was.
    EXPECT_FALSE(host.is_minimized(Window::main));
}

// The last case shows that a link rejected by web_address_to_open is skipped while the code is
// still copied.
INSTANTIATE_TEST_SUITE_P(
    MainWindowCommands, ReopenAndCopy,
    ::testing::Values(
        ReopenCase{"both boxes",
                   "http://a.cn/s/1",
                   "abcd",
                   {Effect::url_opened("http://a.cn/s/1"), Effect::clipboard_written("abcd")}},
        ReopenCase{"a code of any length",
                   "http://a.cn/s/1",
                   "abcdefgh",
                   {Effect::url_opened("http://a.cn/s/1"), Effect::clipboard_written("abcdefgh")}},
        ReopenCase{"only the link", "http://a.cn/s/1", "", {Effect::url_opened("http://a.cn/s/1")}},
        ReopenCase{"only the code", "", "abcd", {Effect::clipboard_written("abcd")}},
        ReopenCase{"nothing", "", "", {}},
        ReopenCase{"a typed program name is not opened",
                   "http..\\..\\x.bat",
                   "abcd",
                   {Effect::clipboard_written("abcd")}}),
    [](const ::testing::TestParamInfo<ReopenCase>& info) {
        // Each case is named by its index because gtest accepts only letters, digits and
        // underscores in names. PrintTo shows the readable description in failure output.
        return "case_" + std::to_string(info.index);
    });

TEST_F(MainWindowCommands, AfterClearingTheShareBoxesReopenDoesNothing) {
    click(kOpenAndCopy);
    host.set_control_text(kShareLinkBox, "http://a.cn/s/1");
    host.set_control_text(kCodeBox, "abcd");
    // The share clear empties both boxes, so the click afterwards behaves like the "nothing" case.
    click(kClearShare);
    host.clear_effects();
    click(kSecondUse);
    EXPECT_EQ(host.effects(), Effects{});
}

// Both "窗口置顶" boxes are one option: the covering one, which takes a click on the caption,
// switches it as the covered one does.
TEST_F(MainWindowCommands, EitherAlwaysOnTopBoxSwitchesTopmostAndTheOtherFollows) {
    for (const char* clicked : {kTopmostFront, kTopmostBack}) {
        // Compares through AnsiText rather than by pointer, so it does not depend on whether the
        // constants share storage.
        const char* other =
            AnsiText(clicked) == AnsiText(kTopmostFront) ? kTopmostBack : kTopmostFront;
        host.clear_effects();
        click(clicked);
        // Topmost starts on, so the first click turns it off. Only the other box's mark shows up
        // as an effect, after the topmost change.
        EXPECT_EQ(host.effects(), (Effects{Effect::topmost(false), Effect::checked(other, false)}));
        EXPECT_FALSE(host.is_topmost());
        EXPECT_FALSE(host.mark_of(other));

        click(clicked);
        EXPECT_TRUE(host.is_topmost());
        EXPECT_TRUE(host.mark_of(kTopmostFront));
        EXPECT_TRUE(host.mark_of(kTopmostBack));
    }
}

// The mark flips but no command runs. The option is read only by other commands, as the
// recent-shares test shows when it turns the option off.
TEST_F(MainWindowCommands, MinimizeOptionHasNoCommandOfItsOwn) {
    click(kMinimizeOption);
    EXPECT_FALSE(host.mark_of(kMinimizeOption));
    EXPECT_EQ(host.effects(), Effects{});
}

TEST(UsageTexts, AreTheTwoGroupsTexts) {
    EXPECT_EQ(share_usage_text(), cp936_of(texts::kShareUsage));
    EXPECT_EQ(link_usage_text(), cp936_of(texts::kLinkUsage));
    // text_length counts characters, not bytes, in the converted text.
    EXPECT_EQ(text_length(share_usage_text()), 206);
    EXPECT_EQ(text_length(link_usage_text()), 172);
}

TEST_F(MainWindowCommands, HelpButtonsShareOneHelpWindowOwnedByTheMainWindow) {
    const ControlRef label{Window::help, kHelpText};
    click(kShareHelp);
    // The first click opens the help window and fills its label.
    EXPECT_EQ(host.effects(), (Effects{
                                  Effect::window_opened(Window::help),
                                  Effect::control_text(label, share_usage_text()),
                              }));

    host.clear_effects();
    click(kLinkHelp);
    // The second help button reuses the open window: it activates the window and swaps the text
    // instead of opening another.
    EXPECT_EQ(host.effects(), (Effects{
                                  Effect::window_activated(Window::help),
                                  Effect::control_text(label, link_usage_text()),
                              }));

    // Hidden with its owner; a help button while the main window is minimized cannot be
    // clicked, so the help window comes back with the main window.
    host.minimize_main_window();
    // Minimizing the owner hides the help window, and restoring the owner brings it back.
    EXPECT_FALSE(host.is_shown(Window::help));
    host.restore_by_user(Window::main);
    EXPECT_TRUE(host.is_shown(Window::help));

    host.minimize_by_user(Window::help);
    host.clear_effects();
    // A help window that the user minimized is restored rather than opened again.
    click(kShareHelp);
    EXPECT_EQ(host.effects(), (Effects{
                                  Effect::window_restored(Window::help),
                                  Effect::control_text(label, share_usage_text()),
                              }));
    EXPECT_TRUE(host.is_shown(Window::help));

    host.close_window(Window::help);
    host.clear_effects();
    // After closing, the next click opens a new window, and the label is filled again.
    click(kShareHelp);
    EXPECT_EQ(host.effects().front(), Effect::window_opened(Window::help));
    EXPECT_EQ(host.text_of(label), share_usage_text());
}

}  // namespace
}  // namespace qp
