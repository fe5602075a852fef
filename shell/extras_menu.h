#pragma once

#include "platform/host_operations.h"

namespace qp {

// What an item of the extras menu does.
enum class ExtrasCommand { toggle_smart_reading, show_about };

// The extras menu, reached by a right click on the main window's background (and on Windows
// from the title bar's system menu), as data that every backend builds its menu from.
struct ExtrasMenuItem {
    const char* caption;
    ExtrasCommand command;
    bool checkable;  // a check item that shows an option
};

extern const ExtrasMenuItem kExtrasMenu[2];

// Whether a check item shows its mark now; false for the other items.
bool extras_item_checked(HostOperations& host, const ExtrasMenuItem& item);

void run_extras_command(HostOperations& host, ExtrasCommand command);

}  // namespace qp
