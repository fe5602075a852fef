#pragma once

#include <windows.h>

#include "host/win32/win32_window.h"

namespace qp {

// The extras menu of the main window, made from its table: at the end of the title bar's
// system menu, and as a popup at a right click on the window's background.
void append_extras_to_system_menu(HWND window);

// Sets the marks of the extras in a menu that is about to open.
void mark_extras(HMENU menu, WindowEvents& events);

// Shows the extras at a point of the window's client area and runs the chosen one.
void show_extras_popup(HWND window, POINT client_point, WindowEvents& events);

// Runs the extra that a WM_SYSCOMMAND names; false when it names none.
bool run_extras_system_command(WPARAM command, WindowEvents& events);

}  // namespace qp
