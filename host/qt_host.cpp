/*
 * Carries out the system's requests on Qt: it opens and finds the table windows, reads and writes
 * control texts and check states, shows message boxes, opens addresses, and passes clicks and
 * extras-menu choices on to the shell. Open windows live in windows_ as QPointers, read at index 0
 * for the main window and 1 for any other. window_closed empties a window's place as soon as that
 * window reports closing, so later lookups treat it as not open. A missing window or control ends
 * the program through end_with_error. An exception that escapes a click or menu slot ends it
 * through end_after_exception, which shows its box only after prepare_failure_messages has run.
 */
#include "host/qt_host.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "host/qt_settings.h"
#include "host/qt_text.h"
#include "host/qt_timing.h"

namespace qp {

using namespace Qt::Literals::StringLiterals;

namespace {

// The icon that a Windows message box style asks for; the system's boxes have one OK button.
QMessageBox::Icon message_icon(int style) {
    // The icon sits in bits 4 to 7 of the style, and the lower bits are ignored: a style of 0x31
    // masks to 0x30 and gets the warning icon, while 0x00 or 0x50 gets none.
    switch (style & 0xF0) {
        case 0x10:
            return QMessageBox::Critical;
        case 0x20:
            return QMessageBox::Question;
        case 0x30:
            return QMessageBox::Warning;
        case 0x40:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

void open_with_desktop(const QString& address) {
    // Started detached: the program neither waits for xdg-open nor checks whether it started.
    QProcess::startDetached(u"xdg-open"_s, {address});
}

void end_with_error(const AnsiText& text) {
    QMessageBox box(QMessageBox::Critical, u"Quorvel-Pellamor"_s, to_qt_text(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // std::_Exit ends the process at once, without destructors or atexit handlers.
    std::_Exit(-1);
}

namespace {

// Converted ahead of time, so that ending after an exception, perhaps for lack of memory, need not
// convert any text then.
struct FailureMessages {
    QString out_of_memory;
    QString unexpected_failure;
};
FailureMessages* prepared_messages = nullptr;

}  // namespace

void prepare_failure_messages() {
    // A function-local static, so the texts are converted on the first call only; each later call
    // just sets the pointer again.
    static FailureMessages messages{to_qt_text(fatal_error::out_of_memory),
                                    to_qt_text(fatal_error::unexpected_failure)};
    prepared_messages = &messages;
}

void end_after_exception() noexcept {
    const bool out_of_memory = fatal_error::handling_out_of_memory();
    // Without prepared texts or an application object no box can be shown, so the message goes to
    // standard error instead.
    if (prepared_messages && QGuiApplication::instance()) {
        QMessageBox box(QMessageBox::Critical, u"Quorvel-Pellamor"_s,
                        out_of_memory ? prepared_messages->out_of_memory
                                      : prepared_messages->unexpected_failure,
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        // Above the main window, which may stay on top of every other.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    } else {
        std::fputs("quorvel-pellamor: failed before its window could open\n", stderr);
    }
    std::_Exit(-1);
}

QtHost::QtHost(UrlOpener opener) : opener_(std::move(opener)) {}

QtHost::~QtHost() {
    // The help window is owned by the main window and goes with it.
    delete slot(Window::help).data();
    // When a window is already gone, data() is null and delete does nothing.
    delete slot(Window::main).data();
}

AnsiText QtHost::clipboard_get_text() {
    return clipboard_.text();
}

bool QtHost::clipboard_set_text(const AnsiText& text) {
    return clipboard_.set_text(text);
}

void QtHost::shell_open(const AnsiText& address) {
    if (opener_) opener_(to_qt_text(address));
}

void QtHost::show_message(const AnsiText& text, int style, const AnsiText& title,
                          NativeHandle owner) {
    QWidget* parent = nullptr;
    // The owner counts only when it is one of the open table windows; any other handle leaves the
    // box without a parent.
    for (const QPointer<TableWindow>& open : windows_) {
        if (open && static_cast<QWidget*>(open.data()) == owner) parent = open.data();
    }
    QMessageBox box(message_icon(style), to_qt_text(title), to_qt_text(text), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    // Modal to the whole program, as a task-modal box on Windows: no window takes input.
    box.exec();
}

NativeHandle QtHost::get_window_handle(Window window) {
    TableWindow* open = this->window(window);
    // end_with_error does not return, so a null window never reaches the cast.
    if (!open) end_with_error(fatal_error::window_not_open);
    return static_cast<QWidget*>(open);
}

bool QtHost::open_window(Window window, std::optional<Window> owner) {
    // An open window is brought forward, or restored if minimized, instead of a second one being
    // made.
    if (TableWindow* open = this->window(window)) {
        if (open->isMinimized()) {
            open->showNormal();
        } else {
            open->raise();
            open->activateWindow();
        }
        return true;
    }
    TableWindow* owner_window = nullptr;
    if (owner) {
        owner_window = this->window(*owner);
        // An owner that is named but not open makes nothing and gives false.
        if (!owner_window) return false;
    }
    // The host itself takes the new window's events, so its clicks and its closing come back here.
    auto* made = new TableWindow(window_layout(window), owner_window, *this);
    slot(window) = made;
    made->show();
    made->activateWindow();
    return true;
}

void QtHost::minimize_main_window() {
    TableWindow* main = window(Window::main);
    // Only a shown main window that is not yet minimized is minimized; in every other case nothing
    // happens.
    if (main && main->isVisible() && !main->isMinimized()) main->showMinimized();
}

void QtHost::set_topmost(bool on) {
    if (TableWindow* main = window(Window::main)) main->set_stays_on_top(on);
}

AnsiText QtHost::get_control_text(const ControlRef& control) {
    // control() has already ended the program when the window or control is missing, so
    // found.widget is not null here.
    const TableWindow::Control found = this->control(control);
    switch (found.layout->kind) {
        case ControlKind::edit_box:
            return from_qt_text(static_cast<QLineEdit*>(found.widget)->text());
        case ControlKind::check_box:
        case ControlKind::button:
            return from_qt_text(static_cast<QAbstractButton*>(found.widget)->text());
        case ControlKind::group_box:
            return from_qt_text(static_cast<QGroupBox*>(found.widget)->title());
        case ControlKind::label:
            return from_qt_text(static_cast<QLabel*>(found.widget)->text());
    }
    // Reached only for a kind value outside the enum's named ones.
    return {};
}

void QtHost::set_control_text(const ControlRef& control, const AnsiText& text) {
    const TableWindow::Control found = this->control(control);
    const QString characters = to_qt_text(text);
    switch (found.layout->kind) {
        case ControlKind::edit_box: {
            auto* edit = static_cast<QLineEdit*>(found.widget);
            edit->setText(characters);
            // Shows the start of a text longer than the box, as a Windows edit box does.
            edit->setCursorPosition(0);
            break;
        }
        case ControlKind::check_box:
        case ControlKind::button:
            static_cast<QAbstractButton*>(found.widget)->setText(characters);
            break;
        case ControlKind::group_box:
            static_cast<QGroupBox*>(found.widget)->setTitle(characters);
            break;
        case ControlKind::label:
            // The label has no background: Qt repaints what lies beneath before the new text.
            static_cast<QLabel*>(found.widget)->setText(characters);
            break;
    }
}

bool QtHost::is_checked(const ControlRef& check_box) {
    const TableWindow::Control found = control(check_box);
    // The kind is checked before the static_cast, since a cast of any other widget would be
    // undefined.
    if (found.layout->kind != ControlKind::check_box) {
        end_with_error(fatal_error::not_a_check_box);
    }
    return static_cast<QAbstractButton*>(found.widget)->isChecked();
}

void QtHost::set_checked(const ControlRef& check_box, bool checked) {
    const TableWindow::Control found = control(check_box);
    if (found.layout->kind != ControlKind::check_box) {
        end_with_error(fatal_error::not_a_check_box);
    }
    // Reports no click, so that no command runs.
    static_cast<QAbstractButton*>(found.widget)->setChecked(checked);
}

void QtHost::set_visible(const ControlRef& control, bool visible) {
    this->control(control).widget->setVisible(visible);
}

TableWindow* QtHost::window(Window window) const {
    // Every window other than the main one shares index 1, so at most one of them is held at a
    // time.
    const QPointer<TableWindow>& open = windows_[window == Window::main ? 0 : 1];
    return open ? open.data() : nullptr;
}

void QtHost::control_clicked(Window window, const ControlLayout& control) {
    // Clicks in any window but the main one run nothing.
    if (window != Window::main) return;
    // Called from a slot, which no exception may leave.
    try {
        clipboard_.start_click();
        run_measured_click(*this, control.name);
    } catch (...) {
        end_after_exception();
    }
}

bool QtHost::load_smart_reading() {
    return load_smart_reading_choice();
}

void QtHost::store_smart_reading(bool on) {
    store_smart_reading_choice(on);
}

bool QtHost::extras_checked(const ExtrasMenuItem& item) {
    return extras_item_checked(*this, item);
}

void QtHost::extras_chosen(ExtrasCommand command) {
    // Called from a slot too.
    try {
        run_extras_command(*this, command);
    } catch (...) {
        end_after_exception();
    }
}

void QtHost::window_closed(Window window, const TableWindow* closed) {
    // The window deletes itself a moment later; from now on it counts as not open.
    if (slot(window).data() == closed) slot(window) = nullptr;
}

// Ends the program rather than return a missing control, so callers can use found.widget and
// found.layout without checks.
TableWindow::Control QtHost::control(const ControlRef& control) {
    const TableWindow* open = window(control.window);
    if (!open) end_with_error(fatal_error::window_not_open);
    const TableWindow::Control found = open->control(control.name);
    if (!found.widget) end_with_error(fatal_error::no_such_control);
    return found;
}

}  // namespace qp
