#include "host/win32/win32_menu.h"

#include <string>

#include "host/win32/win32_text.h"

namespace qp {
namespace {

// Ids of the items: the system menu takes commands below 0xF000 whose low four bits are zero.
constexpr UINT kFirstExtraId = 0x0100;
constexpr UINT kExtraIdStep = 0x10;

UINT id_of(std::size_t item) {
    return kFirstExtraId + static_cast<UINT>(item) * kExtraIdStep;
}

void append_extras(HMENU menu) {
    for (std::size_t i = 0; i < std::size(kExtrasMenu); ++i) {
        const std::wstring caption = to_windows_text(kExtrasMenu[i].caption);
        AppendMenuW(menu, MF_STRING, id_of(i), caption.c_str());
    }
}

bool run_extra_with_id(UINT id, WindowEvents& events) {
    for (std::size_t i = 0; i < std::size(kExtrasMenu); ++i) {
        if (id == id_of(i)) {
            events.extras_chosen(kExtrasMenu[i].command);
            return true;
        }
    }
    return false;
}

}  // namespace

void append_extras_to_system_menu(HWND window) {
    const HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    append_extras(menu);
}

void mark_extras(HMENU menu, WindowEvents& events) {
    for (std::size_t i = 0; i < std::size(kExtrasMenu); ++i) {
        if (!kExtrasMenu[i].checkable) continue;
        const bool on = events.extras_checked(kExtrasMenu[i]);
        CheckMenuItem(menu, id_of(i), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    }
}

void show_extras_popup(HWND window, POINT client_point, WindowEvents& events) {
    const HMENU menu = CreatePopupMenu();
    if (!menu) return;
    append_extras(menu);
    mark_extras(menu, events);
    POINT screen = client_point;
    ClientToScreen(window, &screen);
    // The popup needs the foreground, or it would not close when the user clicks elsewhere.
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, 0,
                       GetAncestor(window, GA_ROOT), nullptr));
    DestroyMenu(menu);
    if (chosen) run_extra_with_id(chosen, events);
}

bool run_extras_system_command(WPARAM command, WindowEvents& events) {
    return run_extra_with_id(static_cast<UINT>(command & 0xFFF0), events);
}

}  // namespace qp
