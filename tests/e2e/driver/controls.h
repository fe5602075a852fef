#pragma once

#include <string>

namespace qp::e2e {

// A control of the program's windows, found by its id inside its parent: a control of a group
// box is reached through that group box, as the program must have made it.
struct Control {
    int id;
    const wchar_t* name;  // the control's name in the window, for failure messages
    int parent_id;        // 0: the window itself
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

// The main window's controls, named by their roles.
inline constexpr Control kMinimizeOption{1001, L"选择框2", 0};
inline constexpr Control kTopmostFront{1002, L"选择框1", 0};  // lies over kTopmostBack
inline constexpr Control kTopmostBack{1003, L"选择框5", 0};
inline constexpr Control kLinkGroup{1009, L"分组框2", 0};
inline constexpr Control kShareGroup{1010, L"分组框1", 0};
inline constexpr Control kLinkHelp{1004, L"按钮2", 1009};
inline constexpr Control kShareHelp{1005, L"按钮1", 1010};
inline constexpr Control kClearLink{1006, L"按钮336", 1009};
inline constexpr Control kOpenLink{1007, L"按钮_搜一下1", 1009};
inline constexpr Control kLinkBox{1008, L"编辑框3", 1009};
inline constexpr Control kCodeLabel{1011, L"透明标签3", 1010};
inline constexpr Control kOpenAndCopy{1012, L"选择框8", 1010};
inline constexpr Control kClearShare{1013, L"按钮_搜一下5", 1010};
inline constexpr Control kContentBox{1014, L"编辑框4", 1010};
inline constexpr Control kOpenShare{1015, L"按钮_百度盘", 1010};
inline constexpr Control kShareLinkBox{1016, L"编辑框5", 1010};
inline constexpr Control kCodeBox{1017, L"编辑框6", 1010};
inline constexpr Control kSecondUse{1018, L"按钮_复制2", 1010};
inline constexpr Control kContentLabel{1019, L"透明标签1", 1010};
inline constexpr Control kLinkLabel{1020, L"透明标签2", 1010};

// The help window's one control.
inline constexpr Control kHelpLabel{2001, L"透明标签1", 0};

}  // namespace qp::e2e
