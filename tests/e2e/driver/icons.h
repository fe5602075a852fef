#pragma once

#include <windows.h>

#include <optional>

namespace qp::e2e {

// An icon that a window of another process carries, and the size of its picture, read inside
// that process through the probe DLL; a null handle and a zero size when it carries none.
struct WindowIcon {
    HICON handle = nullptr;
    SIZE size{};
};

struct WindowIcons {
    WindowIcon small_icon;  // ICON_SMALL: the title bar's
    WindowIcon big_icon;    // ICON_BIG: Alt+Tab's
};

// Nothing when the probe did not answer.
std::optional<WindowIcons> icons_of(HWND window);
// Whether the handle is an icon in the window's process: false once the program destroyed it.
bool is_icon_in_process_of(HWND window, HICON icon);

}  // namespace qp::e2e
