#pragma once

#include <windows.h>

// A window's font can only be read inside the process that made it: the driver hooks this DLL
// into the program's user-interface thread and posts the window kFontProbeMessage; the hook reads
// the window's font there and leaves it in the shared section kFontProbeSection.
// The same way, kDpiChangeMessage makes the hook send the window WM_DPICHANGED with the DPI and
// the suggested rectangle that the driver left in the section, as Windows does when a window
// moves to a screen of another scale (a RECT pointer does not cross processes), and
// kFontCheckMessage tells whether the font handle left there is still a font in that process.
// kIconProbeMessage reads the window's small and big icons and the sizes of their pictures, and
// kIconCheckMessage tells whether the icon handle left there is still an icon in that process.
// kMenuProbeMessage reads the popup menus that the thread shows (its windows of class "#32768"):
// a menu's items live in the process that made it, and under Wine no other process can read
// them. The hook answers inside the menu's modal loop, which hands posted messages on.
inline const wchar_t* const kFontProbeMessage = L"qp-e2e-font-probe";
inline const wchar_t* const kDpiChangeMessage = L"qp-e2e-dpi-change";
inline const wchar_t* const kFontCheckMessage = L"qp-e2e-font-check";
inline const wchar_t* const kIconProbeMessage = L"qp-e2e-icon-probe";
inline const wchar_t* const kIconCheckMessage = L"qp-e2e-icon-check";
inline const wchar_t* const kMenuProbeMessage = L"qp-e2e-menu-probe";
inline const wchar_t* const kFontProbeSection = L"qp-e2e-font-probe";

// What kMenuProbeMessage reads of a menu: at most this many menus, and of each its first items,
// their texts cut to this many characters.
inline constexpr int kMostProbedMenus = 4;
inline constexpr int kMostProbedItems = 24;
inline constexpr int kLongestProbedText = 160;

struct ProbedMenuItem {
    wchar_t text[kLongestProbedText];  // as the menu holds it, "&" and tab included
    UINT type;                         // MFT_ flags
    UINT state;                        // MFS_ flags: MFS_HILITE for the highlighted item
    UINT_PTR submenu;                  // the HMENU it opens, as a number; 0 for none
    RECT place;                        // on the screen
};

struct ProbedMenu {
    HWND window;     // the "#32768" window that shows it
    UINT_PTR menu;   // its HMENU, as a number
    int item_count;  // all its items, of which the first kMostProbedItems are read
    ProbedMenuItem items[kMostProbedItems];
};

struct FontProbeResult {
    LONG request;  // the wParam of the probe message that this answers
    BOOL found;    // the window has a font, and the font could be read
    LOGFONTW font;
    HFONT handle;    // the window's font, for kFontProbeMessage; the one to check for the other
    UINT dpi;        // for kDpiChangeMessage: the new DPI
    RECT suggested;  // and the window's new place on the screen
    // For kIconProbeMessage: ICON_SMALL's and ICON_BIG's handles, and their pictures' sizes (zero
    // when the window has none); for kIconCheckMessage, icons[0] is the one to check.
    HICON icons[2];
    SIZE icon_sizes[2];
    // For kMenuProbeMessage: the menus shown, in the order the thread's windows are listed.
    int menu_count;
    ProbedMenu menus[kMostProbedMenus];
};

extern "C" __declspec(dllexport) LRESULT CALLBACK
    font_probe_hook(int code, WPARAM wparam, LPARAM lparam);
