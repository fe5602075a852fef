#pragma once

#include <cstddef>
#include <functional>

#include "host/core/fatal_exit.h"
#include "host/core/window_events.h"
#include "platform/host_operations.h"
#include "shell/window_plan.h"

namespace qp {

// What every backend of HostOperations shares: which windows are open, the lookup of a control
// reference in its window's table, the checks that end the program on a programming error, and
// the click bindings and extras menu of the main window. A backend supplies only the platform
// primitives below.
class HostCore : public HostOperations, protected WindowEvents {
  public:
    // A control of an open window: the window's handle, its index and its row of the table.
    struct Target {
        NativeHandle window;
        std::size_t index;
        const ControlLayout& layout;
    };

    void show_message(const AnsiText& text, MessageStyle style, const AnsiText& title,
                      std::optional<Window> owner) override;
    bool open_window(Window window, std::optional<Window> owner = std::nullopt) override;
    void minimize_main_window() override;
    void set_topmost(bool on) override;
    AnsiText get_control_text(const ControlRef& control) override;
    void set_control_text(const ControlRef& control, const AnsiText& text) override;
    bool is_checked(const ControlRef& check_box) override;
    void set_checked(const ControlRef& check_box, bool checked) override;
    void set_visible(const ControlRef& control, bool visible) override;
    std::optional<std::size_t> choose_from_menu(const ControlRef& control,
                                                const std::vector<AnsiText>& items,
                                                std::size_t highlighted) override;

    // The window's handle while it is open, or null.
    NativeHandle open_handle(Window window) const;

  protected:
    // The platform primitives; a backend declares them by including host_core_primitives.inc
    // in its class body.

    // A modal message box owned by the open window (null: none).
    virtual void show_box(const AnsiText& text, MessageStyle style, const AnsiText& title,
                          NativeHandle owner) = 0;
    // Makes the window from its plan, owned by owner (null: a window of its own), shows and
    // activates it; null when the platform cannot make it.
    virtual NativeHandle make_window(const WindowPlan& plan, NativeHandle owner) = 0;
    // An open window opened again: a minimized one is restored, any other activated.
    virtual void bring_back(NativeHandle window) = 0;
    // Minimizes the open main window when it is shown and not minimized.
    virtual void minimize(NativeHandle main) = 0;
    virtual void stay_on_top(NativeHandle main, bool on) = 0;
    virtual AnsiText read_text(const Target& control) = 0;
    virtual void write_text(const Target& control, const AnsiText& text) = 0;
    virtual bool read_mark(const Target& check_box) = 0;
    // Reports no click, so that no command runs.
    virtual void write_mark(const Target& check_box, bool on) = 0;
    virtual void show_control(const Target& control, bool visible) = 0;
    // A popup menu just below the control, with the item highlighted; returns once it closed,
    // with the index of the item taken, or none.
    virtual std::optional<std::size_t> show_menu(const Target& control,
                                                 const std::vector<AnsiText>& items,
                                                 std::size_t highlighted) = 0;
    // Tells the user of a programming error and ends the program; never returns.
    [[noreturn]] virtual void fail(const char* message) const = 0;
    // Whether the platform still has the window; a backend whose windows can vanish without a
    // report says so here.
    virtual bool still_there(NativeHandle) const { return true; }
    // The last open window is gone.
    virtual void no_window_left() {}
    // A click on a control of the main window: runs its command. A backend that does
    // something around each click wraps this.
    virtual void run_click(const char* control);
    // The guard in front of the shell: every call from a window into the shell's commands (a
    // click, a choice in the extras menu) goes through it. A backend whose event handlers no
    // exception may leave catches here.
    virtual void guard_shell_call(const std::function<void()>& call) { call(); }

    // WindowEvents
    void control_clicked(Window window, std::size_t control) override;
    void window_closed(Window window, NativeHandle handle) override;
    std::vector<ExtrasMenuItem> extras_menu() override;
    void extras_chosen(const ExtrasCommand& command) override;

    // The control; one of a window that is not open, or one that the window does not have,
    // is a programming error.
    Target target(const ControlRef& control) const;

  private:
    NativeHandle& slot(Window window) { return windows_[window == Window::main ? 0 : 1]; }
    Target check_box(const ControlRef& control) const;

    NativeHandle windows_[2] = {nullptr, nullptr};
};

}  // namespace qp
