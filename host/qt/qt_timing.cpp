#include "host/qt/qt_timing.h"

#include "shell/click_bindings.h"

#ifdef QP_HOST_TIMING
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>
#endif

namespace qp {

#ifndef QP_HOST_TIMING

void run_measured_click(HostOperations& host, std::string_view control) {
    run_click_command(host, control);
}

void measure_paints(QWidget*) {}

#else

namespace timing {
namespace {

long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long wall_clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What the current click spent, by step, in the order in which the steps first came.
struct Step {
    const char* what;
    int count;
    long long ns;
};
std::vector<Step>& steps() {
    static std::vector<Step> all;
    return all;
}

}  // namespace

Measure::Measure(const char* what) : what_(what), started_ns_(now_ns()) {}

Measure::~Measure() {
    const long long spent = now_ns() - started_ns_;
    for (Step& step : steps()) {
        if (std::string(step.what) == what_) {
            ++step.count;
            step.ns += spent;
            return;
        }
    }
    steps().push_back({what_, 1, spent});
}

}  // namespace timing

namespace {

// Forwards every operation to the real host, measuring it.
class MeasuredHost final : public HostOperations {
  public:
    explicit MeasuredHost(HostOperations& host) : host_(host) {}

    AnsiText clipboard_get_text() override {
        timing::Measure measure("clipboard_get_text");
        return host_.clipboard_get_text();
    }
    bool clipboard_set_text(const AnsiText& text) override {
        timing::Measure measure("clipboard_set_text");
        return host_.clipboard_set_text(text);
    }
    void show_message(const AnsiText& text, int style, const AnsiText& title,
                      NativeHandle owner) override {
        timing::Measure measure("show_message");
        host_.show_message(text, style, title, owner);
    }
    NativeHandle get_window_handle(Window window) override {
        return host_.get_window_handle(window);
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
    bool is_checked(const ControlRef& check_box) override { return host_.is_checked(check_box); }
    void set_checked(const ControlRef& check_box, bool checked) override {
        host_.set_checked(check_box, checked);
    }
    void set_visible(const ControlRef& control, bool visible) override {
        host_.set_visible(control, visible);
    }

  protected:
    void shell_open(const AnsiText& address) override {
        timing::Measure measure("open_url");
        // Vetted already; vetting it again changes nothing.
        host_.open_url(address);
    }
    // The real host keeps the user's choice.
    bool load_smart_reading() override { return host_.smart_reading(); }
    void store_smart_reading(bool on) override { host_.set_smart_reading(on); }

  private:
    HostOperations& host_;
};

}  // namespace

void run_measured_click(HostOperations& host, std::string_view control) {
    timing::steps().clear();
    const long long started = timing::wall_clock_ns();
    MeasuredHost measured(host);
    {
        timing::Measure measure("click");
        run_click_command(measured, control);
    }
    const long long ended = timing::wall_clock_ns();
    // click <start s> <end s> then <step> <count> <ms> for each step.
    std::string line =
        "qp-timing click " + std::to_string(started / 1e9) + " " + std::to_string(ended / 1e9);
    for (const timing::Step& step : timing::steps()) {
        line += std::string(" | ") + step.what + " " + std::to_string(step.count) + " " +
                std::to_string(step.ns / 1e6);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

namespace {

// Takes over the widget's paint events and hands each one to the widget itself, timed.
class PaintMeter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || inside_) return false;
        inside_ = true;
        const long long started = timing::wall_clock_ns();
        QCoreApplication::sendEvent(watched, event);
        const long long ended = timing::wall_clock_ns();
        inside_ = false;
        // paint <name> <start s> <end s>
        std::fprintf(stderr, "qp-timing paint %s %f %f\n",
                     watched->objectName().toUtf8().constData(), started / 1e9, ended / 1e9);
        std::fflush(stderr);
        return true;
    }

  private:
    bool inside_ = false;
};

}  // namespace

void measure_paints(QWidget* widget) {
    widget->installEventFilter(new PaintMeter(widget));
}

#endif

}  // namespace qp
