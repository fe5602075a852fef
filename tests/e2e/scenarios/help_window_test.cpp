// The help window of the two " ？" buttons.
#include "scenario.h"

namespace qp::e2e {
namespace {

using HelpWindow = Scenario;

// Both help buttons must use one window: the second click changes its text and keeps its handle.
TEST_F(HelpWindow, BothButtonsShowTheirTextsInOneCentredWindow) {
    ASSERT_TRUE(app.click(kShareHelp));
    EXPECT_TRUE(app.help_window_shows(texts::kShareUsage));
    HWND help = app.help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(app.centred(help, help_window::kWidth, help_window::kHeight));
    EXPECT_TRUE(app.active(help));
    EXPECT_TRUE(save_screenshot(help, L"help-window"));

    ASSERT_TRUE(app.click(kLinkHelp));
    EXPECT_TRUE(app.help_window_shows(texts::kLinkUsage));
    EXPECT_EQ(app.help_window(), help);
}

TEST_F(HelpWindow, ButtonRestoresAMinimizedHelpWindow) {
    ASSERT_TRUE(app.click(kShareHelp));
    ASSERT_TRUE(app.help_window_shows(texts::kShareUsage));
    HWND help = app.help_window();
    // The window is minimized before the other button is clicked, to check that a click restores
    // it instead of leaving it minimized.
    ASSERT_TRUE(app.minimize(help));
    ASSERT_TRUE(app.click(kLinkHelp));
    EXPECT_TRUE(app.minimized(help, false));
    EXPECT_TRUE(app.help_window_shows(texts::kLinkUsage));
    EXPECT_EQ(app.help_window(), help);
}

TEST_F(HelpWindow, EscClosesOnlyTheHelpWindowAndTheNextOneIsCentredAgain) {
    ASSERT_TRUE(app.click(kLinkHelp));
    ASSERT_TRUE(app.help_window_shows(texts::kLinkUsage));
    ASSERT_TRUE(app.active(app.help_window()));
    // Here Esc only closes the help window, whereas Esc in the main window ends the whole program.
    ASSERT_TRUE(app.press(VK_ESCAPE));
    EXPECT_TRUE(app.help_window_closed());
    EXPECT_TRUE(app.running());
    EXPECT_TRUE(app.active(app.main_window()));

    ASSERT_TRUE(app.click(kShareHelp));
    EXPECT_TRUE(app.help_window_shows(texts::kShareUsage));
    // The window is centred again on each new opening, not only the first time.
    EXPECT_TRUE(app.centred(app.help_window(), help_window::kWidth, help_window::kHeight));
}

}  // namespace
}  // namespace qp::e2e
