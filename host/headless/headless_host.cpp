/*
 * Builds `Effect` records through factory functions that fill the aggregate in field order and
 * leave every later field at its default. `HeadlessHost` carries out the host core's primitives
 * (making windows, reading and writing control text, marks and visibility, menus, message boxes)
 * on plain in-memory state kept per window. Each primitive that the system uses to change what a
 * user would see appends an `Effect` to the log. The driver methods (press, type_into,
 * close_window, minimize_by_user, restore_by_user) stand for what the user does and change state
 * without logging. Windows are named to the core by the addresses of a two-element static array.
 */
#include "host/headless/headless_host.h"

#include <tuple>
#include <utility>

namespace qp {

// Fields in order: kind, window, control, text, title, style, owner, flag.

Effect Effect::control_text(const ControlRef& control, const AnsiText& text) {
    // The four leading fields are given; title, style, owner, flag, items and index stay at their
    // defaults.
    return {Kind::control_text, control.window, control.name, text};
}

Effect Effect::checked(const ControlRef& control, bool on) {
    return {
        Kind::checked, control.window, control.name, {}, {}, MessageStyle::plain, std::nullopt, on};
}

Effect Effect::visibility(const ControlRef& control, bool visible) {
    return {Kind::visibility,    control.window, control.name, {}, {},
            MessageStyle::plain, std::nullopt,   visible};
}

Effect Effect::url_opened(const AnsiText& address) {
    return {Kind::url_opened, Window::main, {}, address};
}

Effect Effect::message_shown(const AnsiText& text, const AnsiText& title, MessageStyle style,
                             std::optional<Window> owner) {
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
    return {Kind::topmost, Window::main, {}, {}, {}, MessageStyle::plain, std::nullopt, on};
}

// Items and index come after flag in field order, so they are set after the braced start instead
// of spelling out every field before them.
Effect Effect::menu_shown(const ControlRef& control, std::vector<AnsiText> items,
                          std::size_t highlighted) {
    Effect effect{Kind::menu_shown, control.window, control.name};
    effect.items = std::move(items);
    effect.index = highlighted;
    return effect;
}

// Compares all ten fields; the factories leave the fields a kind does not use at their defaults,
// so two effects of one kind differ only in the fields that kind uses.
bool operator==(const Effect& a, const Effect& b) {
    return std::tie(a.kind, a.window, a.control, a.text, a.title, a.style, a.owner, a.flag, a.items,
                    a.index) == std::tie(b.kind, b.window, b.control, b.text, b.title, b.style,
                                         b.owner, b.flag, b.items, b.index);
}

// While busy, a read gives the empty text and leaves the held text as it was.
AnsiText HeadlessHost::clipboard_get_text() {
    return clipboard_busy_ ? AnsiText{} : clipboard_;
}

bool HeadlessHost::clipboard_set_text(const AnsiText& text) {
    if (clipboard_busy_) return false;
    clipboard_ = text;
    log(Effect::clipboard_written(text));
    return true;
}

// Counts every write, including one that stores the same list again.
void HeadlessHost::store_recent_shares(const std::vector<AnsiText>& shares) {
    stored_recent_shares_ = shares;
    ++recent_share_writes_;
}

// The shares are cleared only when turning it off; turning it on keeps whatever is stored.
void HeadlessHost::store_smart_reading(bool on) {
    stored_smart_reading_ = on;
    if (!on) stored_recent_shares_.clear();
}

void HeadlessHost::open_in_browser(const AnsiText& address) {
    log(Effect::url_opened(address));
}

// A null owner is logged as none; any other handle is mapped back to its window.
void HeadlessHost::show_box(const AnsiText& text, MessageStyle style, const AnsiText& title,
                            NativeHandle owner) {
    log(Effect::message_shown(text, title, style,
                              owner ? std::optional(window_of_handle(owner)) : std::nullopt));
}

// The addresses come from one static array, so they are the same in every `HeadlessHost` and
// differ per window.
NativeHandle HeadlessHost::handle_of(Window window) {
    static char handles[2];
    return &handles[window == Window::main ? 0 : 1];
}

// Only main's address maps to main; every other handle, null included, is read as the help window.
Window HeadlessHost::window_of_handle(NativeHandle handle) {
    return handle == handle_of(Window::main) ? Window::main : Window::help;
}

// Resets the window's state and adds one `ControlState` per control in table order, so a
// `Target`'s index selects its state. `always_on_top` sets the topmost flag without logging a
// topmost effect. The owner handle is ignored.
NativeHandle HeadlessHost::make_window(const WindowPlan& plan, NativeHandle) {
    const Window window = plan.layout.window;
    WindowState& state = window_state(window);
    state = WindowState{};
    for (const ControlLayout& control : plan.layout.controls) {
        state.controls.push_back({control.caption, control.checked, control.visible});
    }
    if (plan.layout.always_on_top) topmost_ = true;
    log(Effect::window_opened(window));
    return handle_of(window);
}

// A minimized window logs a restore and is un-minimized; otherwise an activation is logged.
void HeadlessHost::bring_back(NativeHandle window) {
    WindowState& state = window_of(window);
    if (state.minimized) {
        state.minimized = false;
        log(Effect::window_restored(window_of_handle(window)));
    } else {
        log(Effect::window_activated(window_of_handle(window)));
    }
}

// A second minimize of an already minimized window changes nothing and logs nothing.
void HeadlessHost::minimize(NativeHandle main) {
    WindowState& state = window_of(main);
    if (state.minimized) return;
    state.minimized = true;
    log(Effect::main_minimized());
}

void HeadlessHost::stay_on_top(NativeHandle, bool on) {
    topmost_ = on;
    log(Effect::topmost(on));
}

AnsiText HeadlessHost::read_text(const Target& control) {
    return state_of(control).text;
}

void HeadlessHost::write_text(const Target& control, const AnsiText& text) {
    state_of(control).text = text;
    log(Effect::control_text({window_of_handle(control.window), control.layout.name}, text));
}

bool HeadlessHost::read_mark(const Target& check_box) {
    return state_of(check_box).checked;
}

void HeadlessHost::write_mark(const Target& check_box, bool on) {
    state_of(check_box).checked = on;
    log(Effect::checked({window_of_handle(check_box.window), check_box.layout.name}, on));
}

void HeadlessHost::show_control(const Target& control, bool visible) {
    state_of(control).visible = visible;
    log(Effect::visibility({window_of_handle(control.window), control.layout.name}, visible));
}

// Logs the menu, then takes the oldest queued answer. With answers {2, none} and three items, the
// first menu returns 2 and the next returns none. An answer of 5 for three items is taken from the
// queue yet returns none.
std::optional<std::size_t> HeadlessHost::show_menu(const Target& control,
                                                   const std::vector<AnsiText>& items,
                                                   std::size_t highlighted) {
    log(Effect::menu_shown({window_of_handle(control.window), control.layout.name}, items,
                           highlighted));
    if (menu_answers_.empty()) return std::nullopt;
    const std::optional<std::size_t> taken = menu_answers_.front();
    menu_answers_.erase(menu_answers_.begin());
    return taken && *taken < items.size() ? taken : std::nullopt;
}

// Throws instead of ending the program, so a test can catch the message.
void HeadlessHost::fail(const char* message) const {
    throw HostFatalError(message);
}

// Returns false before any lookup when the window is not shown; a check box's mark is flipped
// before true is returned.
bool HeadlessHost::press(const ControlRef& control) {
    if (!is_shown(control.window)) return false;
    const Target found = target(control);
    ControlState& state = state_of(found);
    if (!state.visible) return false;
    if (found.layout.kind == ControlKind::check_box) state.checked = !state.checked;
    return true;
}

// Unlike `write_text`, this logs nothing.
void HeadlessHost::type_into(const ControlRef& control, const AnsiText& text) {
    control_state(control).text = text;
}

// The help window is closed first, through the recursion, so the core is told of it before the
// main window; each window's state is then reset.
void HeadlessHost::close_window(Window window) {
    // The help window is owned by the main window and goes with it.
    if (window == Window::main) close_window(Window::help);
    window_closed(window, open_handle(window));
    window_state(window) = WindowState{};
}

// A closed window cannot be minimized; restoring has no such test.
void HeadlessHost::minimize_by_user(Window window) {
    if (is_open(window)) window_state(window).minimized = true;
}

void HeadlessHost::restore_by_user(Window window) {
    window_state(window).minimized = false;
}

// For example, an open, unminimized help window is not shown while the main window is minimized.
bool HeadlessHost::is_shown(Window window) const {
    // An owned help window hides while the main window is minimized.
    return is_open(window) && !is_minimized(window) &&
           !(window == Window::help && is_minimized(Window::main));
}

bool HeadlessHost::is_shown(const ControlRef& control) const {
    return is_shown(control.window) && control_state(control).visible;
}

// With `keep_log` false nothing is appended, and `effects()` stays empty.
void HeadlessHost::log(Effect effect) {
    if (keep_log_) effects_.push_back(std::move(effect));
}

}  // namespace qp
