// The options of the main window: "窗口置顶" through either of its two boxes, by mouse and key.
#include "scenario.h"

namespace qp::e2e {
namespace {

using Topmost = Scenario;

// Both "窗口置顶" boxes show the window's topmost state.
void expect_topmost(const Program& app, bool on) {
    EXPECT_TRUE(app.topmost(on));
    EXPECT_TRUE(app.checked(kTopmostFront, on));
    EXPECT_TRUE(app.checked(kTopmostBack, on));
}

TEST_F(Topmost, EitherBoxSwitchesTheWindowAndTheOtherBoxFollows) {
    // The caption is where a person clicks: there the front box lies.
    ASSERT_TRUE(app.click(kTopmostFront));
    expect_topmost(app, false);
    // The back box is reached only on the strip along its right edge that the front one leaves.
    ASSERT_TRUE(app.click_at(kTopmostBack, {78, 9}));
    expect_topmost(app, true);
    ASSERT_TRUE(app.click_at(kTopmostBack, {40, 0}));
    expect_topmost(app, false);
    ASSERT_TRUE(app.click(kTopmostFront));
    expect_topmost(app, true);
}

TEST_F(Topmost, SpaceOnTheBackBoxSwitchesTheWindow) {
    ASSERT_TRUE(app.focused(kCodeBox));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.press(VK_TAB, true));
    ASSERT_TRUE(app.focused(kTopmostBack));
    ASSERT_TRUE(app.press(VK_SPACE));
    expect_topmost(app, false);
    ASSERT_TRUE(app.press(VK_SPACE));
    expect_topmost(app, true);
}

}  // namespace
}  // namespace qp::e2e
