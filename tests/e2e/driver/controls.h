#pragma once

#include <string>

#include "shell/window_plan.h"

namespace qp::e2e {

// A control of the program's windows, found by its id inside its parent: a control of a group
// box is reached through that group box, as the program must have made it. Made from the name
// that the window plan gives the program, as the roles of shell/window_layout.h name it: a bare
// role is a main-window control.
struct Control {
    Control(const char* main_window_control);  // NOLINT(google-explicit-constructor): a role
    Control(Window window, const char* name);

    int id;
    const char* name;  // the control's name in the window (code page 936), for failure messages
    int parent_id;     // 0: the window itself
};

std::string describe(const Control& control);

namespace main_window {
inline const wchar_t* const kTitle = L"Quorvel-Pellamor-版本1.2";
inline constexpr int kWidth = 696;
inline constexpr int kHeight = 302;
}  // namespace main_window

namespace help_window {
inline const wchar_t* const kTitle = L"使用说明：";
inline constexpr int kWidth = 406;
inline constexpr int kHeight = 216;
}  // namespace help_window

// The help window's one control.
inline const Control kHelpLabel{Window::help, kHelpText};

}  // namespace qp::e2e
