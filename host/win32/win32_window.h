#pragma once

#include <windows.h>

#include "host/core/window_events.h"
#include "shell/window_plan.h"

namespace qp {

// Makes the window and all its controls from its plan: centred on the primary screen, owned by
// owner (or a top-level window of its own), topmost when the table says so, every control
// whose flag is on shown. The window itself is left hidden. Null when the platform cannot
// make it.
HWND make_window(const WindowPlan& plan, HWND owner, WindowEvents& events);

// The control with that index in the window's table; null when there is none.
HWND control_of(HWND window, std::size_t index);

// Repaints everything under a transparent label and then the label, so that no trace of its
// earlier text stays.
void redraw_under_label(HWND label);

// Keys that belong to the window rather than to the focused control: Esc closes the window,
// Tab and Shift+Tab move the focus. True when the message was taken and must not be
// dispatched.
bool take_window_key(const MSG& message);

}  // namespace qp
