#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace qp::e2e {

// A popup menu of another process as it is shown, read inside that process through the probe
// DLL: under Wine no other process can read a menu's items.
struct MenuItemShown {
    std::wstring text;  // as the menu holds it: "&" before the key that takes it, a tab before
                        // the text at its right
    bool separator = false;
    bool opens_submenu = false;
    bool highlighted = false;
    bool checked = false;
    bool greyed = false;
    RECT place{};  // on the screen
};

struct MenuShown {
    RECT place{};  // its window's, on the screen
    std::vector<MenuItemShown> items;
};

// The popup menus that the window's thread shows, the first opened first: a submenu follows the
// menu whose item opens it. Nothing when the probe did not answer.
std::optional<std::vector<MenuShown>> menus_shown_by(HWND window);

// An item as the checks write it: its text ("-" for a separator), then " >" when it opens a
// submenu, and " [highlighted]", " [checked]" and " [greyed]" where they hold.
std::wstring look_of(const MenuItemShown& item);

}  // namespace qp::e2e
