/*
 * Builds `Effect` records through factories in which style is an int and the owner is a raw
 * handle. `HeadlessHost` serves the host operations directly on in-memory state. Each open window
 * keeps its controls in a map keyed by control name, filled from `window_layout` when the window
 * opens. Every control access goes through `control_state`, which throws `HostFatalError` for a
 * closed window or an unknown name. Changes the system makes are logged as effects. The user-side
 * driver methods change state silently.
 */
#include "host/headless_host.h"

#include <tuple>

#include "shell/window_layout.h"

namespace qp {

// Fields in order: kind, window, control, text, title, style, owner, flag.

Effect Effect::control_text(const ControlRef& control, const AnsiText& text) {
    return {Kind::control_text, control.window, control.name, text};
}

Effect Effect::checked(const ControlRef& control, bool on) {
    // The 0 and nullptr fill style and owner so that flag, the eighth field, can be given.
    return {Kind::checked, control.window, control.name, {}, {}, 0, nullptr, on};
}

Effect Effect::visibility(const ControlRef& control, bool visible) {
    return {Kind::visibility, control.window, control.name, {}, {}, 0, nullptr, visible};
}

Effect Effect::url_opened(const AnsiText& address) {
    return {Kind::url_opened, Window::main, {}, address};
}

// The owner handle is stored as given, with no mapping back to a window.
Effect Effect::message_shown(const AnsiText& text, const AnsiText& title, int style,
                             NativeHandle owner) {
    return {Kind::message_shown, Window::main, {}, text, title, style, owner};
}

Effect Effect::clipboard_written(const AnsiText& text) {
    return {Kind::clipboard_written, Window::main, {}, text};
}

Effect Effect::window_opened(Window window) {
    return {Kind::window_opened, window};
}

Effect Effect::window_restored(Window window) {
    return {Kind::window_restored, window};
}

Effect Effect::window_activated(Window window) {
    return {Kind::window_activated, window};
}

Effect Effect::main_minimized() {
    return {Kind::main_minimized};
}

Effect Effect::topmost(bool on) {
    return {Kind::topmost, Window::main, {}, {}, {}, 0, nullptr, on};
}

// Only these eight fields take part in equality.
bool operator==(const Effect& a, const Effect& b) {
    return std::tie(a.kind, a.window, a.control, a.text, a.title, a.style, a.owner, a.flag) ==
           std::tie(b.kind, b.window, b.control, b.text, b.title, b.style, b.owner, b.flag);
}

AnsiText HeadlessHost::clipboard_get_text() {
    return clipboard_busy_ ? AnsiText{} : clipboard_;
}

bool HeadlessHost::clipboard_set_text(const AnsiText& text) {
    if (clipboard_busy_) return false;
    clipboard_ = text;
    log(Effect::clipboard_written(text));
    return true;
}

void HeadlessHost::shell_open(const AnsiText& address) {
    log(Effect::url_opened(address));
}

void HeadlessHost::show_message(const AnsiText& text, int style, const AnsiText& title,
                                NativeHandle owner) {
    log(Effect::message_shown(text, title, style, owner));
}

// Throws for a closed window; otherwise returns one of two static addresses that differ per window
// and are never null.
NativeHandle HeadlessHost::get_window_handle(Window window) {
    if (!window_state(window).open) throw HostFatalError("handle of a window that is not open");
    // Stand-ins that differ per window and from the null handle.
    static char handles[2];
    return &handles[window == Window::main ? 0 : 1];
}

// An open window is only restored or activated, and the call returns true whatever the owner. For
// a closed window, a closed owner gives false with nothing changed; for example, help owned by a
// closed main fails. Otherwise the window is built fresh from its layout.
bool HeadlessHost::open_window(Window window, std::optional<Window> owner) {
    WindowState& state = window_state(window);
    if (state.open) {
        if (state.minimized) {
            state.minimized = false;
            log(Effect::window_restored(window));
        } else {
            log(Effect::window_activated(window));
        }
        return true;
    }
    if (owner && !window_state(*owner).open) return false;

    const WindowLayout& layout = window_layout(window);
    state = WindowState{};
    state.open = true;
    for (const ControlLayout& control : layout.controls) {
        // The map's `operator[]` makes the entry; a later control with the same name writes over
        // an earlier one.
        ControlState& made = state.controls[AnsiText(control.name)];
        made.text = control.caption;
        made.checked = control.checked;
        made.visible = control.visible;
        made.is_check_box = control.kind == ControlKind::check_box;
    }
    // Sets the topmost flag without logging a topmost effect; only the opening is logged.
    if (layout.always_on_top) topmost_ = true;
    log(Effect::window_opened(window));
    return true;
}

// Does nothing, and logs nothing, when the main window is closed or already minimized.
void HeadlessHost::minimize_main_window() {
    WindowState& main = window_state(Window::main);
    if (!main.open || main.minimized) return;
    main.minimized = true;
    log(Effect::main_minimized());
}

void HeadlessHost::set_topmost(bool on) {
    topmost_ = on;
    log(Effect::topmost(on));
}

AnsiText HeadlessHost::get_control_text(const ControlRef& control) {
    return control_state(control).text;
}

// Logs the `ControlRef` exactly as the caller gave it.
void HeadlessHost::set_control_text(const ControlRef& control, const AnsiText& text) {
    control_state(control).text = text;
    log(Effect::control_text(control, text));
}

// Throws when the named control is not a check box, as `set_checked` does below.
bool HeadlessHost::is_checked(const ControlRef& check_box) {
    const ControlState& state = control_state(check_box);
    if (!state.is_check_box) throw HostFatalError("is_checked of a control that is no check box");
    return state.checked;
}

void HeadlessHost::set_checked(const ControlRef& check_box, bool checked) {
    ControlState& state = control_state(check_box);
    if (!state.is_check_box) throw HostFatalError("set_checked of a control that is no check box");
    state.checked = checked;
    log(Effect::checked(check_box, checked));
}

void HeadlessHost::set_visible(const ControlRef& control, bool visible) {
    control_state(control).visible = visible;
    log(Effect::visibility(control, visible));
}

// Reaches only a shown control; a check box's mark is flipped before true is returned.
bool HeadlessHost::press(const ControlRef& control) {
    if (!is_shown(control.window)) return false;
    ControlState& state = control_state(control);
    if (!state.visible) return false;
    if (state.is_check_box) state.checked = !state.checked;
    return true;
}

void HeadlessHost::type_into(const ControlRef& control, const AnsiText& text) {
    control_state(control).text = text;
}

// Resetting a window's state marks it closed and drops its controls; nothing is logged.
void HeadlessHost::close_window(Window window) {
    window_state(window) = WindowState{};
    // The help window is owned by the main window and goes with it.
    if (window == Window::main) window_state(Window::help) = WindowState{};
}

// Only an open window can be minimized; restoring clears the flag whether or not the window is
// open.
void HeadlessHost::minimize_by_user(Window window) {
    if (window_state(window).open) window_state(window).minimized = true;
}

void HeadlessHost::restore_by_user(Window window) {
    window_state(window).minimized = false;
}

bool HeadlessHost::is_open(Window window) const {
    return window_state(window).open;
}

bool HeadlessHost::is_minimized(Window window) const {
    return window_state(window).minimized;
}

// For example, an open, unminimized help window counts as hidden while the main window is
// minimized.
bool HeadlessHost::is_shown(Window window) const {
    const WindowState& main = window_state(Window::main);
    const WindowState& state = window_state(window);
    // An owned help window hides while the main window is minimized.
    return state.open && !state.minimized && !(window == Window::help && main.minimized);
}

AnsiText HeadlessHost::text_of(const ControlRef& control) const {
    return control_state(control).text;
}

bool HeadlessHost::is_shown(const ControlRef& control) const {
    return is_shown(control.window) && control_state(control).visible;
}

bool HeadlessHost::mark_of(const ControlRef& control) const {
    return control_state(control).checked;
}

// Reuses the const lookup and its throws; casting the constness away is sound because this
// overload runs on a non-const host.
HeadlessHost::ControlState& HeadlessHost::control_state(const ControlRef& control) {
    return const_cast<ControlState&>(std::as_const(*this).control_state(control));
}

// The window's open test comes before the name lookup, so a closed window gives the "not open"
// message even for a name it lacks.
const HeadlessHost::ControlState& HeadlessHost::control_state(const ControlRef& control) const {
    const WindowState& state = window_state(control.window);
    if (!state.open) throw HostFatalError("control of a window that is not open");
    const auto found = state.controls.find(control.name);
    if (found == state.controls.end()) throw HostFatalError("no such control");
    return found->second;
}

// With `keep_log` false nothing is appended, and the texts written are not copied into effects.
void HeadlessHost::log(Effect effect) {
    if (keep_log_) effects_.push_back(std::move(effect));
}

}  // namespace qp
