#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/qt/qt_host.h"
#include "tests/support/program_texts.h"

namespace qp::qt_test {

// A message box that a command showed, as the user saw it before it was closed.
struct MessageBoxSeen {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
    bool application_modal = false;
};

// The program on Qt's offscreen platform: a fresh host with its main window open and active in
// its start state, the addresses it opens recorded instead of handed to the desktop, and every
// message box noted and closed with its OK button as soon as it shows.
class HostFixture {
  public:
    // Call from the test's init() and cleanup(); start() reports whether the window came up.
    bool start();
    void stop();

    QtHost& host() { return *host_; }
    // Where the program's settings go during the tests: a folder of their own, made once.
    static QString settings_folder();
    TableWindow* main() const { return host_->window(Window::main); }
    TableWindow* help() const { return host_->window(Window::help); }

    // A control of an open window, as the widget that shows it; null when there is none.
    QWidget* widget(const ControlRef& control) const;
    QLineEdit* edit(const char* name) const { return qobject_cast<QLineEdit*>(widget(name)); }
    QAbstractButton* button(const char* name) const {
        return qobject_cast<QAbstractButton*>(widget(name));
    }
    QString text_of(const char* name) const;  // an edit box's text

    // A person's left click at a point of the control (its centre unless given, in the
    // control's coordinates), through its window: it reaches whatever lies on top there, and
    // nothing while a modal box blocks the window. Returns once the click has been handled;
    // false when the control or its window is missing or the window could not be activated.
    [[nodiscard]] bool click(const ControlRef& control, std::optional<QPoint> at = std::nullopt);
    // A key pressed and released in the window, reaching the control that has the focus.
    void key(Window window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The focused control of the window, by its name in the table; empty when none has it.
    QString focused_control() const;

    // What another program does with the clipboard.
    void copy(const QString& text);
    void copy_nothing();
    QString clipboard() const;

    // Sets a check box to a mark by clicking it when it shows the other one.
    [[nodiscard]] bool set_option(const char* check_box, bool on);

    QStringList opened;                    // addresses handed to the desktop's opener
    std::vector<MessageBoxSeen> boxes;     // message boxes shown, in order
    std::function<void()> while_box_open;  // runs while a box is shown, before it is closed

  private:
    void watch_for_boxes();

    std::unique_ptr<QtHost> host_;
    QTimer box_watcher_;
};

// One of the program's texts that every suite shares (tests/support/program_texts.h).
QString program_text(const char* text);

}  // namespace qp::qt_test
