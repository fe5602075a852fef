#pragma once

#include <string>

#include "shell/window_plan.h"

namespace qp::e2e {

// A control of the program's windows, found by its id inside its parent: a control of a group
// box is reached through that group box, as the program must have made it.
struct Control {
    int id;
    const char* name;  // the control's name in the window (code page 936), for failure messages
    int parent_id;     // 0: the window itself
};

// The control with that name as the window plan gives it to the program.
Control control_of(Window window, const char* name);
inline Control main_control(const char* name) {
    return control_of(Window::main, name);
}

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

// The main window's controls, named by their roles.
inline const Control kMinimizeOption = main_control("选择框2");
inline const Control kTopmostFront = main_control("选择框1");  // lies over kTopmostBack
inline const Control kTopmostBack = main_control("选择框5");
inline const Control kLinkGroup = main_control("分组框2");
inline const Control kShareGroup = main_control("分组框1");
inline const Control kLinkHelp = main_control("按钮2");
inline const Control kShareHelp = main_control("按钮1");
inline const Control kClearLink = main_control("按钮336");
inline const Control kOpenLink = main_control("按钮_搜一下1");
inline const Control kLinkBox = main_control("编辑框3");
inline const Control kCodeLabel = main_control("透明标签3");
inline const Control kOpenAndCopy = main_control("选择框8");
inline const Control kClearShare = main_control("按钮_搜一下5");
inline const Control kContentBox = main_control("编辑框4");
inline const Control kOpenShare = main_control("按钮_百度盘");
inline const Control kShareLinkBox = main_control("编辑框5");
inline const Control kCodeBox = main_control("编辑框6");
inline const Control kSecondUse = main_control("按钮_复制2");
inline const Control kContentLabel = main_control("透明标签1");
inline const Control kLinkLabel = main_control("透明标签2");

// The help window's one control.
inline const Control kHelpLabel = control_of(Window::help, "透明标签1");

}  // namespace qp::e2e
