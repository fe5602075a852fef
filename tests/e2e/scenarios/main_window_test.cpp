// The main window at start, its keyboard, and the end of the program.
#include <vector>

#include "scenario.h"

namespace qp::e2e {
namespace {

TEST(ProgramFile, NamesItsLicenceInItsVersionResource) {
    const std::wstring path = program_path();
    // The size query returns 0 when there is no version resource, which leaves the vector empty so
    // the assertion stops the test.
    std::vector<BYTE> info(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    wchar_t* copyright = nullptr;
    UINT length = 0;
    // For a string value, VerQueryValueW reports length in characters, so it can be passed
    // straight to the wstring constructor.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\080404B0\\LegalCopyright",
                               reinterpret_cast<void**>(&copyright), &length));
    EXPECT_NE(std::wstring(copyright, length).find(L"MIT License"), std::wstring::npos);
}

using StartState = Scenario;

TEST(Environment, RunsUnderTheCodePageOfItsLocale) {
    EXPECT_TRUE(runs_under_expected_code_page());
}

TEST_F(StartState, WindowIsCentredTopmostAndActive) {
    EXPECT_TRUE(app.centred(app.main_window(), main_window::kWidth, main_window::kHeight));
    EXPECT_TRUE(app.topmost(true));
    EXPECT_TRUE(app.minimized(false));
    EXPECT_TRUE(app.active(app.main_window()));
    EXPECT_TRUE(save_screenshot(app.main_window(), L"main-window"));
}

TEST_F(StartState, ControlsShowTheirCaptionsMarksAndVisibility) {
    struct Expected {
        Control control;
        std::wstring text;
    };
    const std::vector<Expected> controls = {
        {kMinimizeOption, L"打开网址后自动最小化"},
        {kTopmostFront, L"窗口置顶"},
        {kTopmostBack, L"窗口置顶"},
        {kLinkHelp, L" ？"},
        {kShareHelp, L" ？"},
        {kClearLink, L"清除"},
        {kOpenLink, L"无密码网址"},
        {kLinkBox, texts::kLinkBoxHint},
        {kLinkGroup, L"无密码网址"},
        {kShareGroup, L"百度网盘、天翼网盘、蓝奏云"},
        {kCodeLabel, L"密码："},
        {kOpenAndCopy, L"打开并复制提取码"},
        {kClearShare, L"清空"},
        {kMessageBox, L""},
        {kOpenShare, L"有密码网盘"},
        {kShareLinkBox, L""},
        {kCodeBox, L""},
        {kSecondUse, L"第二次用，打开、复制"},
        {kMessageLabel, L"全部内容："},
        {kShareLinkLabel, L"链接："},
    };
    for (const Expected& expected : controls) {
        EXPECT_TRUE(app.shows(expected.control, expected.text));
        // Every control except kSecondUse must be visible at start. It is compared by the id of
        // the Control built from it.
        EXPECT_TRUE(app.visible(expected.control, expected.control.id != Control(kSecondUse).id));
    }
    // All four check boxes start checked.
    for (const char* check_box : {kMinimizeOption, kTopmostFront, kTopmostBack, kOpenAndCopy}) {
        EXPECT_TRUE(app.checked(check_box, true));
    }
}

using Keyboard = Scenario;

// Presses Tab (or Shift+Tab) once per control after the first, which must have the focus, and
// expects the focus on each in turn.
void walk(Program& app, const std::vector<Control>& order, bool backwards) {
    // ASSERT inside a void helper only returns from walk, so the calling test goes on after a
    // failed step.
    ASSERT_TRUE(app.focused(order.front()));
    for (std::size_t i = 1; i < order.size(); ++i) {
        ASSERT_TRUE(app.press(VK_TAB, backwards));
        // i is the number of presses made so far, which tells where in the order the focus went
        // wrong.
        ASSERT_TRUE(app.focused(order[i])) << "after " << i << " presses";
    }
}

TEST_F(Keyboard, TabStartsInTheCodeBoxAndVisitsEveryControlInOrder) {
    // kCodeBox opens and closes the list, so the last Tab shows that the cycle wraps. kSecondUse
    // is left out because it is hidden. Fifteen entries make fourteen presses.
    walk(app,
         {kCodeBox, kShareLinkBox, kOpenShare, kMessageBox, kClearShare, kOpenAndCopy, kLinkBox,
          kOpenLink, kClearLink, kShareHelp, kLinkHelp, kTopmostBack, kTopmostFront,
          kMinimizeOption, kCodeBox},
         false);
}

TEST_F(Keyboard, ShiftTabGoesBackAndVisitsTheSecondUseButtonWhileItIsShown) {
    // The click also leaves the focus on kOpenAndCopy, which is where the walk below starts.
    ASSERT_TRUE(app.click(kOpenAndCopy));
    ASSERT_TRUE(app.visible(kSecondUse, true));
    // While kSecondUse is shown it sits between kCodeBox and kMinimizeOption in the backward
    // order.
    walk(app,
         {kOpenAndCopy, kClearShare, kMessageBox, kOpenShare, kShareLinkBox, kCodeBox, kSecondUse,
          kMinimizeOption},
         true);
    // Going forward retraces the same stop, which shows that kSecondUse is in the order both ways.
    walk(app, {kMinimizeOption, kSecondUse, kCodeBox}, false);
}

TEST_F(Keyboard, TypingChangesAnEditBoxButNotTheReadOnlyLinkBox) {
    walk(app, {kCodeBox, kShareLinkBox, kOpenShare, kMessageBox}, false);
    // The key is sent without Shift, so the edit box receives a lowercase q.
    ASSERT_TRUE(app.press('Q'));
    EXPECT_TRUE(app.shows(kMessageBox, L"q"));
    walk(app, {kMessageBox, kClearShare, kOpenAndCopy, kLinkBox}, false);
    ASSERT_TRUE(app.press('Q'));
    // Keys are handled in order: once the focus has moved on, the letter was handled.
    walk(app, {kLinkBox, kOpenLink}, false);
    // The read-only link box still shows its hint after the key press.
    EXPECT_TRUE(app.shows(kLinkBox, texts::kLinkBoxHint));
}

using Lifetime = Scenario;

TEST_F(Lifetime, EscInAnEditBoxEndsTheProgramWithExitCodeZero) {
    ASSERT_TRUE(app.focused(kCodeBox));
    ASSERT_TRUE(app.press(VK_ESCAPE));
    EXPECT_TRUE(app.ended_with(0));
}

TEST_F(Lifetime, EscInTheMainWindowClosesTheHelpWindowWithIt) {
    ASSERT_TRUE(app.click(kShareHelp));
    ASSERT_TRUE(app.help_window_shows(texts::kShareUsage));
    ASSERT_TRUE(app.active(app.help_window()));
    // The help window covers the middle of the main window; the code box lies beside it.
    ASSERT_TRUE(app.click_with_mouse(kCodeBox));
    ASSERT_TRUE(app.active(app.main_window()));
    ASSERT_TRUE(app.press(VK_ESCAPE));
    EXPECT_TRUE(app.ended_with(0));
}

TEST_F(Lifetime, SecondCopyRunsWithAWindowOfItsOwn) {
    Program second;
    // A second copy starts beside the first and gets its own main window.
    ASSERT_TRUE(second.start());
    EXPECT_NE(second.main_window(), app.main_window());
    ASSERT_TRUE(second.click(kClearLink));
    EXPECT_TRUE(second.shows(kLinkBox, L""));
    // Clearing in the second copy leaves the first copy's link box untouched.
    EXPECT_TRUE(app.shows(kLinkBox, texts::kLinkBoxHint));
}

}  // namespace
}  // namespace qp::e2e
