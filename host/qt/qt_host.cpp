#include "host/qt/qt_host.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "host/qt/qt_edit_box.h"
#include "host/qt/qt_menu.h"
#include "host/qt/qt_text.h"
#include "platform/program_identity.h"

namespace qp {

using namespace Qt::Literals::StringLiterals;

namespace {

QMessageBox::Icon message_icon(MessageStyle style) {
    switch (style) {
        case MessageStyle::information:
            return QMessageBox::Information;
        case MessageStyle::error:
            return QMessageBox::Critical;
        case MessageStyle::plain:
            break;
    }
    return QMessageBox::NoIcon;
}

QWidget* widget_of(NativeHandle handle) {
    return static_cast<QWidget*>(handle);
}

QWidget* widget_for(const HostCore::Target& control) {
    return static_cast<TableWindow*>(widget_of(control.window))->control(control.index);
}

}  // namespace

void open_with_desktop(const QString& address) {
    // Spawned, not forked: a fork copies the page tables of a program that may hold a large
    // clipboard's text and its layout. /bin/sh between starts xdg-open in the background and
    // ends at once, so that xdg-open runs on its own, in a session of its own, and nothing waits
    // for the browser. The address is sh's $1, never read as a command.
    const QByteArray argument = QFile::encodeName(address);
    char name[] = "sh";
    char command_option[] = "-c";
    char command[] = "xdg-open \"$1\" &";
    char* arguments[] = {
        name, command_option, command, name, const_cast<char*>(argument.constData()), nullptr};
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return;
    // No signal blocked or ignored, but for SIGINT and SIGQUIT, which sh's background
    // command ignores, and which no keyboard sends to a session without a terminal. (Qt's
    // detached start left nearly every signal blocked in xdg-open.)
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t sh = 0;
    if (posix_spawn(&sh, "/bin/sh", nullptr, &attributes, arguments, environ) == 0) {
        while (waitpid(sh, nullptr, 0) == -1 && errno == EINTR) {
        }
    }
    posix_spawnattr_destroy(&attributes);
}

void end_with_error(const AnsiText& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral(QP_PROGRAM_NAME), to_qt_text(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    std::_Exit(-1);
}

namespace {

struct FailureMessages {
    QString out_of_memory;
    QString unexpected_failure;
};
FailureMessages* prepared_messages = nullptr;

}  // namespace

void prepare_failure_messages() {
    static FailureMessages messages{to_qt_text(fatal_error::out_of_memory),
                                    to_qt_text(fatal_error::unexpected_failure)};
    prepared_messages = &messages;
}

void end_after_exception() noexcept {
    const bool out_of_memory = fatal_error::handling_out_of_memory();
    if (prepared_messages && QGuiApplication::instance()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral(QP_PROGRAM_NAME),
                        out_of_memory ? prepared_messages->out_of_memory
                                      : prepared_messages->unexpected_failure,
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        // Above the main window, which may stay on top of every other.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    } else {
        std::fputs(QP_PROGRAM_ID ": failed before its window could open\n", stderr);
    }
    std::_Exit(-1);
}

QtHost::QtHost(UrlOpener opener) : opener_(std::move(opener)) {}

QtHost::~QtHost() {
    // The help window is owned by the main window and goes with it.
    delete window(Window::help);
    delete window(Window::main);
}

AnsiText QtHost::clipboard_get_text() {
    return clipboard_.text();
}

bool QtHost::clipboard_set_text(const AnsiText& text) {
    return clipboard_.set_text(text);
}

void QtHost::open_in_browser(const AnsiText& address) {
    if (opener_) opener_(to_qt_text(address));
}

void QtHost::show_box(const AnsiText& text, MessageStyle style, const AnsiText& title,
                      NativeHandle owner) {
    QMessageBox box(message_icon(style), to_qt_text(title), to_qt_text(text), QMessageBox::Ok,
                    widget_of(owner));
    box.setTextFormat(Qt::PlainText);
    // Modal to the whole program, as a task-modal box on Windows: no window takes input.
    box.exec();
}

TableWindow* QtHost::window(Window window) const {
    return static_cast<TableWindow*>(widget_of(open_handle(window)));
}

NativeHandle QtHost::make_window(const WindowPlan& plan, NativeHandle owner) {
    auto* made = new TableWindow(plan, widget_of(owner), *this);
    made->show();
    made->activateWindow();
    return static_cast<QWidget*>(made);
}

void QtHost::bring_back(NativeHandle window) {
    QWidget* open = widget_of(window);
    if (open->isMinimized()) {
        open->showNormal();
    } else {
        open->raise();
        open->activateWindow();
    }
}

void QtHost::minimize(NativeHandle main) {
    QWidget* window = widget_of(main);
    if (window->isVisible() && !window->isMinimized()) window->showMinimized();
}

void QtHost::stay_on_top(NativeHandle main, bool on) {
    static_cast<TableWindow*>(widget_of(main))->set_stays_on_top(on);
}

AnsiText QtHost::read_text(const Target& control) {
    QWidget* widget = widget_for(control);
    switch (control.layout.kind) {
        case ControlKind::edit_box:
            return from_qt_text(static_cast<QLineEdit*>(widget)->text());
        case ControlKind::check_box:
        case ControlKind::button:
            return from_qt_text(static_cast<QAbstractButton*>(widget)->text());
        case ControlKind::group_box:
            return from_qt_text(static_cast<QGroupBox*>(widget)->title());
        case ControlKind::label:
            return from_qt_text(static_cast<QLabel*>(widget)->text());
    }
    return {};
}

void QtHost::write_text(const Target& control, const AnsiText& text) {
    QWidget* widget = widget_for(control);
    const QString characters = to_qt_text(text);
    switch (control.layout.kind) {
        case ControlKind::edit_box: {
            auto* edit = static_cast<EditBox*>(widget);
            edit->set_text(characters);
            // Shows the start of a text longer than the box, as a Windows edit box does.
            edit->setCursorPosition(0);
            break;
        }
        case ControlKind::check_box:
        case ControlKind::button:
            static_cast<QAbstractButton*>(widget)->setText(characters);
            break;
        case ControlKind::group_box:
            static_cast<QGroupBox*>(widget)->setTitle(characters);
            break;
        case ControlKind::label:
            // The label has no background: Qt repaints what lies beneath before the new text.
            static_cast<QLabel*>(widget)->setText(characters);
            break;
    }
}

bool QtHost::read_mark(const Target& check_box) {
    return static_cast<QAbstractButton*>(widget_for(check_box))->isChecked();
}

void QtHost::write_mark(const Target& check_box, bool on) {
    // setChecked reports no click.
    static_cast<QAbstractButton*>(widget_for(check_box))->setChecked(on);
}

void QtHost::show_control(const Target& control, bool visible) {
    widget_for(control)->setVisible(visible);
}

std::optional<std::size_t> QtHost::show_menu(const Target& control,
                                             const std::vector<AnsiText>& items,
                                             std::size_t highlighted) {
    return choose_below(widget_for(control), items, highlighted);
}

void QtHost::fail(const char* message) const {
    end_with_error(message);
}

void QtHost::run_click(const char* control) {
    clipboard_.start_click();
    HostCore::run_click(control);
}

void QtHost::guard_shell_call(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        end_after_exception();
    }
}

}  // namespace qp
