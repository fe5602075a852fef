// The Linux program: opens the main window and runs Qt's event loop until the main window, and
// with it every window of the program, is closed.
#include <QApplication>
#include <cstdio>

#include "host/core/host_hooks.h"
#include "host/qt/qt_host.h"
#include "host/qt/qt_window.h"
#include "platform/program_identity.h"
#include "shell/startup.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// Every event handler runs inside notify: an exception that one lets out ends the program
// through its error box rather than unwinding through Qt.
class Application final : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            qp::end_after_exception();
        }
    }
};

// The display is Qt's business once it runs; without one, Qt would abort with a page of text.
bool display_given() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int, char** argv) {
    if (!display_given()) {
        std::fputs(QP_PROGRAM_ID
                   ": no display to show the window on (DISPLAY and "
                   "WAYLAND_DISPLAY are not set); start it in a desktop session\n",
                   stderr);
        return -1;
    }
    // The program reads no command line: Qt gets the program's name alone, and the X server
    // where there is one, also in a Wayland session, where no program may place its window in
    // the middle of the screen or keep it above the others. A platform the user chose wins.
    char platform_option[] = "-platform";
    char x11[] = "xcb";
    char* qt_argv[] = {argv[0], platform_option, x11, nullptr};
    const bool on_x11 =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY");
    int qt_argc = on_x11 ? 3 : 1;
    Application app(qt_argc, qt_argv);
    qp::prepare_failure_messages();
    try {
        QGuiApplication::setDesktopFileName(QStringLiteral(QP_APP_ID));
        QApplication::setWindowIcon(qp::application_icon());
        if (qp::HostHooks* hooks = qp::host_hooks()) hooks->program_starting();
        qp::QtHost host;
        return qp::run_program(host, [] { return QApplication::exec(); });
    } catch (...) {
        qp::end_after_exception();
    }
}
