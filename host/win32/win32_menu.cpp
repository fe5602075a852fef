#include "host/win32/win32_menu.h"

#include <string>

#include "host/win32/win32_text.h"

namespace qp {
namespace {

// Ids of the items: the system menu takes commands below 0xF000 whose low four bits are zero.
constexpr UINT kFirstExtraId = 0x0100;
constexpr UINT kExtraIdStep = 0x10;

// The commands of the extras as a menu shows them, by the ids of their items.
class ExtrasCommands {
  public:
    UINT add(const ExtrasCommand& command) {
        commands_.push_back(command);
        return kFirstExtraId + static_cast<UINT>(commands_.size() - 1) * kExtraIdStep;
    }
    const ExtrasCommand* find(UINT id) const {
        if (id < kFirstExtraId || (id - kFirstExtraId) % kExtraIdStep != 0) return nullptr;
        const std::size_t index = (id - kFirstExtraId) / kExtraIdStep;
        return index < commands_.size() ? &commands_[index] : nullptr;
    }
    void clear() { commands_.clear(); }

  private:
    std::vector<ExtrasCommand> commands_;
};

// The system menu's extras as it last opened: the choice comes later, as a WM_SYSCOMMAND.
ExtrasCommands system_menu_commands;
// How many items the system menu holds before its extras.
int system_menu_items = -1;

void append_items(HMENU menu, const std::vector<ExtrasMenuItem>& items, ExtrasCommands& commands) {
    for (const ExtrasMenuItem& item : items) {
        const std::wstring caption = to_windows_text(item.caption);
        if (item.caption.empty()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!item.submenu.empty()) {
            const HMENU submenu = CreatePopupMenu();
            if (!submenu) continue;
            append_items(submenu, item.submenu, commands);
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
        } else if (item.command) {
            AppendMenuW(menu, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED),
                        commands.add(*item.command), caption.c_str());
        } else {
            AppendMenuW(menu, MF_STRING | MF_GRAYED, 0, caption.c_str());
        }
    }
}

// Shows the popup at a point of the screen for its owner, outside the area to keep clear (when
// there is one); the id of the item taken, or 0.
UINT track(HMENU menu, HWND owner, POINT screen, UINT alignment, const RECT* keep_clear = nullptr) {
    const HWND top = GetAncestor(owner, GA_ROOT);
    // The popup needs the foreground, or it would not close when the user clicks elsewhere.
    SetForegroundWindow(top);
    TPMPARAMS clear{sizeof(TPMPARAMS), keep_clear ? *keep_clear : RECT{}};
    return static_cast<UINT>(TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_NONOTIFY | alignment,
                                              screen.x, screen.y, top,
                                              keep_clear ? &clear : nullptr));
}

}  // namespace

void append_extras_to_system_menu(HWND window) {
    const HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    system_menu_items = GetMenuItemCount(menu);
}

void fill_system_menu_extras(HWND window, HMENU menu, WindowEvents& events) {
    if (system_menu_items < 0 || menu != GetSystemMenu(window, FALSE)) return;
    // Deleting an item that opens a submenu destroys the submenu too.
    for (int count = GetMenuItemCount(menu); count > system_menu_items; --count) {
        DeleteMenu(menu, static_cast<UINT>(count - 1), MF_BYPOSITION);
    }
    system_menu_commands.clear();
    append_items(menu, events.extras_menu(), system_menu_commands);
}

void show_extras_popup(HWND window, POINT client_point, WindowEvents& events) {
    const HMENU menu = CreatePopupMenu();
    if (!menu) return;
    ExtrasCommands commands;
    append_items(menu, events.extras_menu(), commands);
    POINT screen = client_point;
    ClientToScreen(window, &screen);
    const UINT chosen = track(menu, window, screen, TPM_RIGHTBUTTON);
    DestroyMenu(menu);
    if (const ExtrasCommand* command = commands.find(chosen)) events.extras_chosen(*command);
}

bool run_extras_system_command(WPARAM command, WindowEvents& events) {
    const ExtrasCommand* chosen = system_menu_commands.find(static_cast<UINT>(command & 0xFFF0));
    if (!chosen) return false;
    // A copy: the command may change what the next opening of the menu shows.
    const ExtrasCommand run = *chosen;
    events.extras_chosen(run);
    return true;
}

std::optional<std::size_t> choose_below(HWND control, const std::vector<AnsiText>& items,
                                        std::size_t highlighted) {
    const HMENU menu = CreatePopupMenu();
    if (!menu) return std::nullopt;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::wstring caption = to_windows_text(items[i]);
        AppendMenuW(menu, MF_STRING, i + 1, caption.c_str());
    }
    RECT place;
    GetWindowRect(control, &place);
    // A menu opened by the mouse highlights no item: keys waiting for its loop move the
    // highlight to the item, so that Enter takes it, however the menu was asked for.
    const HWND top = GetAncestor(control, GA_ROOT);
    for (std::size_t i = 0; i <= highlighted && i < items.size(); ++i) {
        PostMessageW(top, WM_KEYDOWN, VK_DOWN, 0);
    }
    // Below the button, or above it where the screen ends too soon: never over it.
    const UINT taken =
        track(menu, control, {place.left, place.bottom}, TPM_LEFTBUTTON | TPM_VERTICAL, &place);
    DestroyMenu(menu);
    if (taken == 0 || taken > items.size()) return std::nullopt;
    return taken - 1;
}

}  // namespace qp
