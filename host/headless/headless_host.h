#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host/core/host_core.h"

namespace qp {

// One observable effect of the system, in the order in which it happened.
struct Effect {
    enum class Kind {
        control_text,       // control, text
        checked,            // control, flag
        visibility,         // control, flag
        url_opened,         // text: what was handed on to open
        message_shown,      // text, title, style, owner
        clipboard_written,  // text
        window_opened,      // window
        window_restored,    // window
        window_activated,   // window
        main_minimized,
        topmost,     // flag
        menu_shown,  // control, items, the item highlighted (index)
    };

    Kind kind = Kind::control_text;
    Window window = Window::main;
    AnsiText control{};
    AnsiText text{};
    AnsiText title{};
    MessageStyle style = MessageStyle::plain;
    std::optional<Window> owner{};
    bool flag = false;
    std::vector<AnsiText> items{};
    std::size_t index = 0;

    static Effect control_text(const ControlRef& control, const AnsiText& text);
    static Effect checked(const ControlRef& control, bool on);
    static Effect visibility(const ControlRef& control, bool visible);
    static Effect url_opened(const AnsiText& address);
    static Effect message_shown(const AnsiText& text, const AnsiText& title, MessageStyle style,
                                std::optional<Window> owner);
    static Effect clipboard_written(const AnsiText& text);
    static Effect window_opened(Window window);
    static Effect window_restored(Window window);
    static Effect window_activated(Window window);
    static Effect main_minimized();
    static Effect topmost(bool on);
    static Effect menu_shown(const ControlRef& control, std::vector<AnsiText> items,
                             std::size_t highlighted);

    friend bool operator==(const Effect& a, const Effect& b);
    friend bool operator!=(const Effect& a, const Effect& b) { return !(a == b); }
};

// What ends the program on a real platform: a control addressed in a window that is not
// open, or one that the window does not have; the text is the message a user would see.
class HostFatalError : public std::logic_error {
    using std::logic_error::logic_error;
};

// A platform without a screen: the clipboard, both windows and their controls as plain state,
// made from the same window plans as every other backend, and a log of every effect. Tests
// and benchmarks drive the system's logic through it.
class HeadlessHost : public HostCore {
  public:
    // keep_log: false spares the copies of every written text (for large inputs).
    explicit HeadlessHost(bool keep_log = true) : keep_log_(keep_log) {}

    // HostOperations
    AnsiText clipboard_get_text() override;
    bool clipboard_set_text(const AnsiText& text) override;
    std::vector<AnsiText> load_recent_shares() override { return stored_recent_shares_; }
    void store_recent_shares(const std::vector<AnsiText>& shares) override;
    std::int64_t current_time() override { return now_; }

    // What another program, or the user, does; none of it is logged.
    void put_on_clipboard(const AnsiText& text) { clipboard_ = text; }
    // While busy, reads give the empty text and writes fail and change nothing.
    void set_clipboard_busy(bool busy) { clipboard_busy_ = busy; }
    AnsiText clipboard() const { return clipboard_; }
    // A person's click: reaches only a shown control of an open, unminimized window, and
    // toggles a check box's mark first. True when the control took the click.
    bool press(const ControlRef& control);
    // The user types over an edit box's whole text.
    void type_into(const ControlRef& control, const AnsiText& text);
    void close_window(Window window);
    void minimize_by_user(Window window);
    void restore_by_user(Window window);
    // What the user does in the next menu that opens: takes the item of that index, or none.
    // A menu that finds no answer prepared, or an index beyond its items, takes none.
    void answer_next_menu(std::optional<std::size_t> taken) { menu_answers_.push_back(taken); }
    // The clock's time, in seconds since 1970-01-01 UTC.
    void set_time(std::int64_t now) { now_ = now; }

    // What the user sees.
    bool is_open(Window window) const { return open_handle(window) != nullptr; }
    bool is_minimized(Window window) const { return window_state(window).minimized; }
    bool is_shown(Window window) const;  // open and not hidden by minimizing
    bool is_topmost() const { return topmost_; }
    AnsiText text_of(const ControlRef& control) const { return control_state(control).text; }
    bool is_shown(const ControlRef& control) const;
    bool mark_of(const ControlRef& control) const { return control_state(control).checked; }

    // The user's remembered choices, as a later start of the program finds them: preset them
    // to start as after an earlier session.
    bool stored_smart_reading() const { return stored_smart_reading_; }
    void preset_stored_smart_reading(bool on) { stored_smart_reading_ = on; }
    // The recent shares as kept, one text each; how often they were written.
    const std::vector<AnsiText>& stored_recent_shares() const { return stored_recent_shares_; }
    void preset_stored_recent_shares(std::vector<AnsiText> shares) {
        stored_recent_shares_ = std::move(shares);
    }
    int recent_share_writes() const { return recent_share_writes_; }

    const std::vector<Effect>& effects() const { return effects_; }
    void clear_effects() { effects_.clear(); }

  protected:
    void open_in_browser(const AnsiText& address) override;
    bool load_smart_reading() override { return stored_smart_reading_; }
    // Turning it off removes the recent shares with the choice, as every backend does.
    void store_smart_reading(bool on) override;

#include "host/core/host_core_primitives.inc"

  private:
    struct ControlState {
        AnsiText text;
        bool checked = false;
        bool visible = true;
    };
    struct WindowState {
        bool minimized = false;
        std::vector<ControlState> controls;  // in the order of the window's table
    };

    WindowState& window_state(Window window) {
        return windows_[window == Window::main ? 0 : 1];
    }
    const WindowState& window_state(Window window) const {
        return windows_[window == Window::main ? 0 : 1];
    }
    WindowState& window_of(NativeHandle handle) {
        return window_state(window_of_handle(handle));
    }
    // The handles are stand-ins that differ per window, and stay right in a copy of the host.
    static NativeHandle handle_of(Window window);
    static Window window_of_handle(NativeHandle handle);
    ControlState& state_of(const Target& control) {
        return window_of(control.window).controls[control.index];
    }
    ControlState& control_state(const ControlRef& control) {
        return state_of(target(control));
    }
    const ControlState& control_state(const ControlRef& control) const {
        return const_cast<HeadlessHost&>(*this).control_state(control);
    }
    void log(Effect effect);

    bool keep_log_;
    AnsiText clipboard_;
    bool clipboard_busy_ = false;
    bool topmost_ = false;
    bool stored_smart_reading_ = false;
    std::vector<AnsiText> stored_recent_shares_;
    int recent_share_writes_ = 0;
    std::vector<std::optional<std::size_t>> menu_answers_;
    std::int64_t now_ = 0;
    WindowState windows_[2];
    std::vector<Effect> effects_;
};

}  // namespace qp
