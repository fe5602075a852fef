#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "host/host_operations.h"
#include "host/win32_window.h"

namespace qp {

// HostOperations on the Windows API. Texts cross to Windows only through win32_text, as
// UTF-16 converted from and to code page 936. It keeps the handles of the two windows while
// they are open, and posts the quit message when the last of them is gone.
class Win32Host final : public HostOperations, private WindowEvents {
  public:
    AnsiText clipboard_get_text() override;
    bool clipboard_set_text(const AnsiText& text) override;
    void show_message(const AnsiText& text, int style, const AnsiText& title,
                      NativeHandle owner) override;
    NativeHandle get_window_handle(Window window = Window::main) override;
    bool open_window(Window window, std::optional<Window> owner = std::nullopt) override;
    void minimize_main_window() override;
    void set_topmost(bool on) override;
    AnsiText get_control_text(const ControlRef& control) override;
    void set_control_text(const ControlRef& control, const AnsiText& text) override;
    bool is_checked(const ControlRef& check_box) override;
    void set_checked(const ControlRef& check_box, bool checked) override;
    void set_visible(const ControlRef& control, bool visible) override;

  protected:
    void shell_open(const AnsiText& address) override;
    bool load_smart_reading() override;
    void store_smart_reading(bool on) override;

  private:
    // WindowEvents
    void control_clicked(Window window, const ControlLayout& control) override;
    void window_destroyed(Window window, HWND handle) override;
    bool extras_checked(const ExtrasMenuItem& item) override;
    void extras_chosen(ExtrasCommand command) override;

    HWND& handle_slot(Window window) { return windows_[window == Window::main ? 0 : 1]; }
    // The window's handle, or null when it is not open.
    HWND open_handle(Window window);
    // The control's handle; a control of a window that is not open, or one that the window
    // does not have, ends the program.
    ControlHandle control_handle(const ControlRef& control);

    HWND windows_[2] = {nullptr, nullptr};
    // The text read last in this click and the clipboard's sequence number then: a reader reads
    // the clipboard up to five times, and while the number stays the text is the same.
    AnsiText last_read_;
    DWORD last_read_sequence_ = 0;
    // The texts written into edit boxes in this click: the same text again, into a box that the
    // user has not changed since, changes nothing, where a large text costs the box its layout.
    std::vector<std::pair<HWND, AnsiText>> written_;
};

// Shows an error box and ends the process with exit code -1, at once.
[[noreturn]] void end_with_error(const AnsiText& text);

}  // namespace qp
