#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "host/core/window_events.h"

namespace qp {

// The extras menu of the main window, made from the shell's model each time it opens: at the
// end of the title bar's system menu, and as a popup at a right click on the window's
// background.

// Sets off the place at the end of the system menu that the extras fill when it opens.
void append_extras_to_system_menu(HWND window);

// The system menu is about to open: fills its extras in as they are now.
void fill_system_menu_extras(HWND window, HMENU menu, WindowEvents& events);

// Shows the extras at a point of the window's client area and runs the chosen one.
void show_extras_popup(HWND window, POINT client_point, WindowEvents& events);

// Runs the extra of the system menu that a WM_SYSCOMMAND, or a WM_COMMAND from a menu, names;
// false when it names none.
bool run_extras_system_command(WPARAM command, WindowEvents& events);

// A popup menu of the items just below the control, the item highlighted so that Enter takes
// it; the index of the item the user takes, or none.
std::optional<std::size_t> choose_below(HWND control, const std::vector<AnsiText>& items,
                                        std::size_t highlighted);

}  // namespace qp
