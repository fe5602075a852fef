// The headless backend keeps the promises of the host interface that tests rely on.
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/headless_fixture.h"

namespace qp {
namespace {

// A busy clipboard reads as empty, and a write to it fails and reports false. Neither the read nor
// the failed write is recorded as an effect.
TEST(HeadlessHost, ABusyClipboardReadsEmptyAndKeepsItsTextOnAWrite) {
    HeadlessHost host;
    host.put_on_clipboard("held");
    host.set_clipboard_busy(true);
    EXPECT_EQ(host.clipboard_get_text(), "");
    EXPECT_FALSE(host.clipboard_set_text("new"));
    host.set_clipboard_busy(false);
    // Once the clipboard is free again, the held text is still there, showing the failed write
    // changed nothing.
    EXPECT_EQ(host.clipboard_get_text(), "held");
    EXPECT_TRUE(host.effects().empty());
}

TEST(HeadlessHost, ControlsOfAWindowThatIsNotOpenAreAFatalError) {
    HeadlessHost host;
    EXPECT_THROW(host.set_control_text(kMessageBox, "x"), HostFatalError);
    // The help window cannot open while its owner, the main window, is closed, so its controls
    // stay out of reach below.
    EXPECT_FALSE(host.open_window(Window::help, Window::main));
    EXPECT_THROW(host.set_control_text({Window::help, kHelpText}, "x"), HostFatalError);
    host.open_window(Window::main);
    // With the main window open, a name it does not hold still fails.
    EXPECT_THROW(host.get_control_text("编辑框7"), HostFatalError);
    EXPECT_THROW(host.is_checked(kMessageBox), HostFatalError);
}

// The host core makes the same checks for every backend, each with its one message.
TEST(HeadlessHost, EachFatalErrorEndsWithItsOwnMessage) {
    HeadlessHost host;
    // Only HostFatalError is caught, so any other exception fails the test. "no error" matches
    // none of the expected messages.
    const auto message_of = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const HostFatalError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(message_of([&] { host.get_control_text(kMessageBox); }),
              fatal_error::window_not_open);
    // The first check must run before the main window opens, or it would hit a different error.
    host.open_window(Window::main);
    EXPECT_EQ(message_of([&] { host.set_visible("按钮_复制3", true); }),
              fatal_error::no_such_control);
    EXPECT_EQ(message_of([&] { host.set_checked(kSecondUse, true); }),
              fatal_error::not_a_check_box);
    // Only the main window was opened, so the help window's control still reports a closed window.
    EXPECT_EQ(message_of([&] {
                  host.get_control_text({Window::help, kHelpText});
              }),
              fatal_error::window_not_open);
}

// The fuzz targets start each run from a copy of a host with its window open.
TEST(HeadlessHost, ACopyWorksOnItsOwnWindows) {
    HeadlessHost original;
    original.open_window(Window::main);
    // The copy gets its own windows. Changes to it must leave the original's text and state as
    // they were.
    HeadlessHost copy = original;
    copy.set_control_text(kMessageBox, "copy");
    copy.minimize_main_window();
    EXPECT_EQ(copy.text_of(kMessageBox), "copy");
    EXPECT_TRUE(copy.is_minimized(Window::main));
    EXPECT_EQ(original.text_of(kMessageBox), "");
    EXPECT_FALSE(original.is_minimized(Window::main));
}

TEST(HeadlessHost, MinimizingAMinimizedWindowChangesNothing) {
    HeadlessHost host;
    host.open_window(Window::main);
    // Effects from opening the window are cleared, so only the minimizing is counted.
    host.clear_effects();
    host.minimize_main_window();
    host.minimize_main_window();
    // Two calls still leave a single main_minimized effect.
    EXPECT_EQ(host.effects(), std::vector<Effect>{Effect::main_minimized()});
}

}  // namespace
}  // namespace qp
