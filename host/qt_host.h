#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "host/host_operations.h"
#include "host/qt_clipboard.h"
#include "host/qt_window.h"

namespace qp {

// Hands a web address to the desktop's opener, xdg-open, as its one argument and returns at
// once. The address goes as it is: QUrl would rewrite it (a space at its end becomes %20, a
// line break %0A) or drop it.
void open_with_desktop(const QString& address);

// HostOperations on Qt 6 Widgets. Texts cross to Qt only through qt_text. It keeps the two
// windows while they are open; a window is gone once it has been closed or its owner has.
class QtHost final : public HostOperations, private WindowEvents {
  public:
    using UrlOpener = std::function<void(const QString& address)>;

    // opener: where the addresses that open_url lets through go.
    explicit QtHost(UrlOpener opener = open_with_desktop);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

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

    // The window while it is open, or null.
    TableWindow* window(Window window) const;

  protected:
    void shell_open(const AnsiText& address) override;
    bool load_smart_reading() override;
    void store_smart_reading(bool on) override;

  private:
    void control_clicked(Window window, const ControlLayout& control) override;
    void window_closed(Window window, const TableWindow* closed) override;
    bool extras_checked(const ExtrasMenuItem& item) override;
    void extras_chosen(ExtrasCommand command) override;

    QPointer<TableWindow>& slot(Window window) { return windows_[window == Window::main ? 0 : 1]; }
    // The control; a control of a window that is not open, or one that the window does not
    // have, ends the program.
    TableWindow::Control control(const ControlRef& control);

    UrlOpener opener_;
    QtClipboard clipboard_;
    QPointer<TableWindow> windows_[2];
};

// Shows an error box and ends the process with exit code -1, at once.
[[noreturn]] void end_with_error(const AnsiText& text);

// The way out when memory runs out, or any exception escapes, in a click or at start: the error
// box's texts are made at start, before anything can fail.
void prepare_failure_messages();
// For a catch block: shows the error box that suits the exception being handled and ends the
// process with exit code -1. No exception may leave a slot or an event handler.
[[noreturn]] void end_after_exception() noexcept;

}  // namespace qp
