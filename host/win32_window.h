#pragma once

#include <windows.h>

#include "shell/extras_menu.h"
#include "shell/window_layout.h"

namespace qp {

// What the windows report to the program.
class WindowEvents {
  public:
    // A button or check box reported a click; a check box shows its new mark already.
    virtual void control_clicked(Window window, const ControlLayout& control) = 0;
    // The window is gone: closed, or destroyed together with its owner.
    virtual void window_destroyed(Window window, HWND handle) = 0;
    // The main window's extras menu: whether an item shows its mark, and the user's choice.
    virtual bool extras_checked(const ExtrasMenuItem& item) = 0;
    virtual void extras_chosen(ExtrasCommand command) = 0;

  protected:
    virtual ~WindowEvents() = default;
};

// Makes the window and all its controls from its table: centred on the primary screen,
// owned by owner (or a top-level window of its own), topmost when the table says so, every
// control whose flag is on shown. The window itself is left hidden. Null when the platform
// cannot make it.
HWND make_window(const WindowLayout& layout, HWND owner, WindowEvents& events);

// A control of one of the program's windows, found by its name; both null when there is none.
struct ControlHandle {
    HWND handle = nullptr;
    const ControlLayout* layout = nullptr;
};
ControlHandle find_control(HWND window, const AnsiText& name);

// Repaints everything under a transparent label and then the label, so that no trace of its
// earlier text stays.
void redraw_under_label(HWND label);

// Keys that belong to the window rather than to the focused control: Esc closes the window,
// Tab and Shift+Tab move the focus. True when the message was taken and must not be
// dispatched.
bool take_window_key(const MSG& message);

// Frees the fonts of the controls; for the end of the program, when no window is left.
void release_window_resources();

}  // namespace qp
