// Start-up: the loop runs only with the main window open, and a main window that cannot be
// made ends the program with an error box and -1.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include "host/headless/headless_host.h"

namespace qp {
namespace {

// A platform that cannot make any window.
class WindowlessHost : public HeadlessHost {
  public:
    bool open_window(Window, std::optional<Window>) override { return false; }
};

TEST(Startup, RunsTheLoopOnceTheMainWindowIsOpenAndEndsWithItsCode) {
    HeadlessHost host;
    bool open_in_loop = false;
    const int code = run_program(host, [&] {
        open_in_loop = host.is_open(Window::main);
        return 3;
    });
    EXPECT_TRUE(open_in_loop);
    EXPECT_EQ(code, 3);
}

TEST(Startup, WithoutAMainWindowShowsAnErrorBoxAndEndsWithMinusOne) {
    WindowlessHost host;
    bool loop_ran = false;
    const int code = run_program(host, [&] {
        loop_ran = true;
        return 0;
    });
    EXPECT_EQ(code, -1);
    EXPECT_FALSE(loop_ran);
    ASSERT_EQ(host.effects().size(), 1u);
    const Effect& box = host.effects().front();
    EXPECT_EQ(box.kind, Effect::Kind::message_shown);
    EXPECT_EQ(box.style, MessageStyle::error);
    EXPECT_EQ(box.owner, std::nullopt);
    EXPECT_FALSE(box.text.empty());
}

}  // namespace
}  // namespace qp
