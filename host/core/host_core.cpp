/*
 * Implements the part of HostOperations that every backend shares, on top of the platform
 * primitives. windows_ holds one handle per window, and open_handle hides any handle the platform
 * no longer has. Control operations turn a ControlRef into a Target through target, then call the
 * matching primitive. Window events arrive through WindowEvents, and clicks and extras calls pass
 * through guard_shell_call.
 */
#include "host/core/host_core.h"

#include "host/core/host_hooks.h"
#include "host/core/measured_host.h"
#include "shell/click_bindings.h"

namespace qp {

NativeHandle HostCore::open_handle(Window window) const {
    // Any window other than main uses slot 1, the same mapping that slot() uses.
    const NativeHandle handle = windows_[window == Window::main ? 0 : 1];
    // A handle the platform lost reads as closed, though it stays in its slot until replaced or
    // cleared.
    return handle && still_there(handle) ? handle : nullptr;
}

void HostCore::show_message(const AnsiText& text, MessageStyle style, const AnsiText& title,
                            std::optional<Window> owner) {
    show_box(text, style, title, owner ? open_handle(*owner) : nullptr);
}

bool HostCore::open_window(Window window, std::optional<Window> owner) {
    // Opening a window that is already open only brings it back and reports success, so no second
    // window is made.
    if (const NativeHandle open = open_handle(window)) {
        bring_back(open);
        return true;
    }
    NativeHandle owner_handle = nullptr;
    if (owner) {
        owner_handle = open_handle(*owner);
        // An owner that is asked for but not open makes the call fail before any window is made.
        if (!owner_handle) return false;
    }
    const NativeHandle made = make_window(window_plan(window), owner_handle);
    // Stored even when null, so a failed make leaves the slot empty and replaces any stale handle.
    slot(window) = made;
    return made != nullptr;
}

void HostCore::minimize_main_window() {
    if (const NativeHandle main = open_handle(Window::main)) minimize(main);
}

void HostCore::set_topmost(bool on) {
    if (const NativeHandle main = open_handle(Window::main)) stay_on_top(main, on);
}

AnsiText HostCore::get_control_text(const ControlRef& control) {
    return read_text(target(control));
}

void HostCore::set_control_text(const ControlRef& control, const AnsiText& text) {
    write_text(target(control), text);
}

bool HostCore::is_checked(const ControlRef& check_box) {
    return read_mark(this->check_box(check_box));
}

void HostCore::set_checked(const ControlRef& check_box, bool checked) {
    write_mark(this->check_box(check_box), checked);
}

void HostCore::set_visible(const ControlRef& control, bool visible) {
    show_control(target(control), visible);
}

std::optional<std::size_t> HostCore::choose_from_menu(const ControlRef& control,
                                                      const std::vector<AnsiText>& items,
                                                      std::size_t highlighted) {
    return show_menu(target(control), items, highlighted);
}

void HostCore::control_clicked(Window window, std::size_t control) {
    // Only the main window's controls have commands.
    if (window != Window::main) return;
    guard_shell_call(
        [this, control] { run_click(window_plan(Window::main).control(control).name); });
}

void HostCore::run_click(const char* control) {
    // Decided again on every click, so a change of clicks_timed takes effect at the next one.
    if (clicks_timed()) {
        run_timed_click(*this, control);
    } else {
        run_click_command(*this, control);
    }
}

void HostCore::window_closed(Window window, NativeHandle handle) {
    NativeHandle& open = slot(window);
    // A report for a handle other than the slot's current one is ignored, so it cannot clear a
    // newer window.
    if (!handle || open != handle) return;
    open = nullptr;
    if (!windows_[0] && !windows_[1]) no_window_left();
}

std::vector<ExtrasMenuItem> HostCore::extras_menu() {
    std::vector<ExtrasMenuItem> menu;
    // If the call does not finish, the menu is returned empty.
    guard_shell_call([this, &menu] { menu = qp::extras_menu(*this); });
    return menu;
}

void HostCore::extras_chosen(const ExtrasCommand& command) {
    guard_shell_call([this, &command] { run_extras_command(*this, command); });
}

HostCore::Target HostCore::target(const ControlRef& control) const {
    const NativeHandle window = open_handle(control.window);
    // fail never returns, so every later step can rely on an open window and a found row.
    if (!window) fail(fatal_error::window_not_open);
    const WindowPlan& plan = window_plan(control.window);
    const int index = plan.find(control.name.bytes());
    if (index == WindowPlan::kNone) fail(fatal_error::no_such_control);
    const auto found = static_cast<std::size_t>(index);
    return {window, found, plan.control(found)};
}

HostCore::Target HostCore::check_box(const ControlRef& control) const {
    const Target found = target(control);
    // Checked after target, so a missing window or control reports its own error first.
    if (found.layout.kind != ControlKind::check_box) fail(fatal_error::not_a_check_box);
    return found;
}

}  // namespace qp
