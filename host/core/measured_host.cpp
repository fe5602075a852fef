/*
 * Wraps the real host in a `MeasuredHost` that forwards each operation, timing most of them with a
 * `timing::Measure`. That object's destructor reports the steady-clock time it lived to the
 * installed hooks under a step name. `run_timed_click` runs one click's command through that
 * wrapper, times the whole click as the step "click", and then reports the click's wall-clock
 * start and end. The hooks take every step reported since the previous click as this click's
 * steps, so each step must be reported before `click_timed`.
 */
#include "host/core/measured_host.h"

#include "host/core/host_hooks.h"
#include "shell/click_bindings.h"

namespace qp {
namespace {

// Forwards every operation to the real host, measuring it.
class MeasuredHost final : public HostOperations {
  public:
    // Holds the real host by reference, so that host must outlive this wrapper; `run_timed_click`
    // keeps both on its stack for one click.
    explicit MeasuredHost(HostOperations& host) : host_(host) {}

    AnsiText clipboard_get_text() override {
        timing::Measure measure("clipboard_get_text");
        return host_.clipboard_get_text();
    }
    bool clipboard_set_text(const AnsiText& text) override {
        timing::Measure measure("clipboard_set_text");
        return host_.clipboard_set_text(text);
    }
    void show_message(const AnsiText& text, MessageStyle style, const AnsiText& title,
                      std::optional<Window> owner) override {
        timing::Measure measure("show_message");
        host_.show_message(text, style, title, owner);
    }
    bool open_window(Window window, std::optional<Window> owner) override {
        timing::Measure measure("open_window");
        return host_.open_window(window, owner);
    }
    void minimize_main_window() override {
        timing::Measure measure("minimize_main_window");
        host_.minimize_main_window();
    }
    void set_topmost(bool on) override {
        timing::Measure measure("set_topmost");
        host_.set_topmost(on);
    }
    AnsiText get_control_text(const ControlRef& control) override {
        timing::Measure measure("get_control_text");
        return host_.get_control_text(control);
    }
    void set_control_text(const ControlRef& control, const AnsiText& text) override {
        // The message's box apart from the small ones.
        timing::Measure measure(text_length(text) > 65536 ? "set_control_text(>64KB)"
                                                          : "set_control_text");
        host_.set_control_text(control, text);
    }
    // These checks, marks, visibility changes, menus and clock reads get no `Measure` of their
    // own; their time is counted only in the enclosing "click" step.
    bool is_checked(const ControlRef& check_box) override { return host_.is_checked(check_box); }
    void set_checked(const ControlRef& check_box, bool checked) override {
        host_.set_checked(check_box, checked);
    }
    void set_visible(const ControlRef& control, bool visible) override {
        host_.set_visible(control, visible);
    }
    std::optional<std::size_t> choose_from_menu(const ControlRef& control,
                                                const std::vector<AnsiText>& items,
                                                std::size_t highlighted) override {
        return host_.choose_from_menu(control, items, highlighted);
    }
    std::vector<AnsiText> load_recent_shares() override {
        timing::Measure measure("load_recent_shares");
        return host_.load_recent_shares();
    }
    void store_recent_shares(const std::vector<AnsiText>& shares) override {
        timing::Measure measure("store_recent_shares");
        host_.store_recent_shares(shares);
    }
    std::int64_t current_time() override { return host_.current_time(); }

  protected:
    // Reaches the real host through `open_url` and reports its time under the step name
    // "open_url", not "open_in_browser".
    void open_in_browser(const AnsiText& address) override {
        timing::Measure measure("open_url");
        // Vetted already; vetting it again changes nothing.
        host_.open_url(address);
    }
    // The real host keeps the user's choice.
    bool load_smart_reading() override { return host_.smart_reading(); }
    // Like the load above, it is passed straight to the real host and is not timed.
    void store_smart_reading(bool on) override { host_.set_smart_reading(on); }

  private:
    HostOperations& host_;
};

}  // namespace

// `host_hooks()` is dereferenced without a check, so the hooks must already be installed; only a
// build whose hooks time clicks calls this.
void run_timed_click(HostOperations& host, const char* control) {
    const long long started = wall_clock_ns();
    MeasuredHost measured(host);
    {
        // The inner braces end this `Measure` before `click_timed`, so the "click" step is
        // reported among this click's steps rather than the next one's.
        timing::Measure measure("click");
        run_click_command(measured, control);
    }
    host_hooks()->click_timed(started, wall_clock_ns());
}

}  // namespace qp
