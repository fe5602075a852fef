#pragma once

#include <cstddef>
#include <vector>

#include "platform/host_operations.h"
#include "shell/extras_menu.h"

namespace qp {

// The platform's handle of an open window (an HWND on Windows), which only backends read.
using NativeHandle = void*;

// What the windows of a backend report to the host core. Controls are named by their index in
// the window's table.
class WindowEvents {
  public:
    // A button or check box reported a click; a check box shows its new mark already.
    virtual void control_clicked(Window window, std::size_t control) = 0;
    // The window is gone or going: closed, or destroyed together with its owner. A handle that
    // is not the open window's (one whose making failed, or a second report) changes nothing.
    virtual void window_closed(Window window, NativeHandle handle) = 0;
    // The main window's extras menu as it is when it opens, and the user's choice in it.
    virtual std::vector<ExtrasMenuItem> extras_menu() = 0;
    virtual void extras_chosen(const ExtrasCommand& command) = 0;

  protected:
    ~WindowEvents() = default;
};

}  // namespace qp
