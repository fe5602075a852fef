// The headless backend keeps the promises of the host interface that tests rely on.
#include "host/headless_host.h"

#include <gtest/gtest.h>

#include "tests/support/headless_fixture.h"

namespace qp {
namespace {

TEST(HeadlessHost, ABusyClipboardReadsEmptyAndKeepsItsTextOnAWrite) {
    HeadlessHost host;
    host.put_on_clipboard("held");
    host.set_clipboard_busy(true);
    EXPECT_EQ(host.clipboard_get_text(), "");
    EXPECT_FALSE(host.clipboard_set_text("new"));
    host.set_clipboard_busy(false);
    EXPECT_EQ(host.clipboard_get_text(), "held");
    EXPECT_TRUE(host.effects().empty());
}

TEST(HeadlessHost, ControlsOfAWindowThatIsNotOpenAreAFatalError) {
    HeadlessHost host;
    EXPECT_THROW(host.set_control_text("编辑框4", "x"), HostFatalError);
    EXPECT_FALSE(host.open_window(Window::help, Window::main));
    EXPECT_THROW(host.set_control_text({Window::help, "透明标签1"}, "x"), HostFatalError);
    host.open_window(Window::main);
    EXPECT_THROW(host.get_control_text("编辑框7"), HostFatalError);
    EXPECT_THROW(host.is_checked("编辑框4"), HostFatalError);
}

TEST(HeadlessHost, MinimizingAMinimizedWindowChangesNothing) {
    HeadlessHost host;
    host.open_window(Window::main);
    host.clear_effects();
    host.minimize_main_window();
    host.minimize_main_window();
    EXPECT_EQ(host.effects(), std::vector<Effect>{Effect::main_minimized()});
}

}  // namespace
}  // namespace qp
