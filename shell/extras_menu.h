#pragma once

#include <optional>
#include <vector>

#include "extract/recent_shares.h"
#include "platform/host_operations.h"

namespace qp {

// What an item of the extras menu does.
enum class ExtrasAction {
    toggle_smart_reading,
    show_about,
    reopen_share,           // opens a recent share again and copies its code, as a click does
    copy_code,              // copies a recent share's code
    copy_archive_password,  // copies the password of a recent share's archive
    clear_recent_shares,
};

struct ExtrasCommand {
    ExtrasAction action;
    RecentShare share;  // the recent share the action is for, as the menu showed it
};

// An item of the extras menu, as the menu is at the moment it opens. Its caption marks the key
// that takes it with "&" and sets off the text at its right with a tab, as both platforms'
// menus read them.
struct ExtrasMenuItem {
    AnsiText caption;                        // empty: a separator
    std::optional<ExtrasCommand> command{};  // none: a separator, a submenu, or a line shown greyed
    bool checkable = false;                  // a check item that shows an option
    bool checked = false;
    std::vector<ExtrasMenuItem> submenu{};  // its items, when it opens a submenu
};

// The extras menu, reached by a right click on the main window's background (and on Windows
// from the title bar's system menu), as every backend builds it when it opens: with the smart
// reading on, first the recent shares, then the smart reading's check item and the about box.
std::vector<ExtrasMenuItem> extras_menu(HostOperations& host);

void run_extras_command(HostOperations& host, const ExtrasCommand& command);

}  // namespace qp
