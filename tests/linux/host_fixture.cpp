/*
 * Runs the program's QtHost for the tests and acts on it as a person would. start() builds a fresh
 * host whose opener callback records addresses in `opened`, connects and starts a 5 ms timer that
 * polls for message boxes, then opens the main window and waits until it is active. Every other
 * member reaches through host_, which is null until start() runs, so start() must come first and
 * stop() last. Controls are found by window and table name; clicks and keys go through the
 * window's QWindow handle. The watcher records each box, runs while_box_open and presses its OK
 * button.
 */
#include "tests/linux/host_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>


namespace qp::qt_test {

// The static QTemporaryDir is made on the first call and removed at program exit, so every test in
// one run shares this folder.
QString HostFixture::settings_folder() {
    static const QTemporaryDir folder;
    return folder.path();
}

bool HostFixture::start() {
    // Closing the main window ends a test, not the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's remembered choices are the test's own, never those of whoever runs it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder());
    // Recorded addresses, boxes and the box callback are cleared so that a test sees only what it
    // caused itself.
    opened.clear();
    boxes.clear();
    while_box_open = nullptr;
    copy_nothing();
    host_ = std::make_unique<QtHost>([this](const QString& address) { opened.append(address); });

    // Drops the timeout connection of an earlier start(); without it each start would add another,
    // and watch_for_boxes would run once per start at every tick.
    box_watcher_.disconnect();
    QObject::connect(&box_watcher_, &QTimer::timeout, [this] { watch_for_boxes(); });
    box_watcher_.start(5);

    // False when the host cannot open the main window; otherwise whether it became active within
    // QTest's wait.
    if (!host_->open_window(Window::main)) return false;
    return QTest::qWaitForWindowActive(main());
}

void HostFixture::stop() {
    // The watcher stops first so that no poll runs while the host is being destroyed.
    box_watcher_.stop();
    // Windows closed during the test delete themselves now, while their host still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host_.reset();
    // A second flush deletes what the host's own destruction posted for deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString program_text(const char* text) {
    return QString::fromUtf8(text);
}

QWidget* HostFixture::widget(const ControlRef& control) const {
    const TableWindow* window = host_->window(control.window);
    // Null when the window is not open or has no control of that name.
    return window ? window->control(control.name.bytes()) : nullptr;
}

QString HostFixture::text_of(const char* name) const {
    const QLineEdit* box = edit(name);
    return box ? box->text() : QString();
}

bool HostFixture::click(const ControlRef& control, std::optional<QPoint> at) {
    const QWidget* target = widget(control);
    TableWindow* window = host_->window(control.window);
    if (!target || !window) return false;
    // `at` is in the control's coordinates and is mapped to the window's, because the click is
    // sent to the window handle. Example: a control at (10, 20) of size 80×24 has rect().center()
    // (39, 11), which becomes window point (49, 31).
    const QPoint point = target->mapTo(window, at.value_or(target->rect().center()));
    // A click activates its window, as window managers do; not one that a modal box blocks.
    if (!QApplication::activeModalWidget() && !window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return false;
    }
    // The click lands on whatever widget lies at that point of the window, not necessarily on the
    // target control.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

void HostFixture::key(Window window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Does nothing when that window is not open.
    if (TableWindow* open = host_->window(window)) {
        QTest::keyClick(open->windowHandle(), key, modifiers);
    }
}

QString HostFixture::focused_control() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void HostFixture::copy(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void HostFixture::copy_nothing() {
    QGuiApplication::clipboard()->clear();
}

QString HostFixture::clipboard() const {
    return QGuiApplication::clipboard()->text();
}

bool HostFixture::set_option(const char* check_box, bool on) {
    const QAbstractButton* box = button(check_box);
    if (!box) return false;
    // No click when the mark already matches; false when the click fails or leaves the other mark.
    return box->isChecked() == on || (click(check_box) && box->isChecked() == on);
}

void HostFixture::watch_for_boxes() {
    // Any box that shows, so that one which blocks nothing is seen too.
    QMessageBox* box = nullptr;
    // When several boxes are visible, the last one in the list is recorded.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<QMessageBox*>(window); shown && shown->isVisible())
            box = shown;
    }
    if (!box) return;
    // The timer pauses while this box is recorded and handled, so no tick during while_box_open or
    // the OK click sees the same box again.
    box_watcher_.stop();
    boxes.push_back({box->text(), box->windowTitle(), box->icon(), box->parentWidget(),
                     box->isModal() && box->windowModality() == Qt::ApplicationModal});
    if (while_box_open) while_box_open();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    // start() without an argument restarts at the previous 5 ms interval.
    box_watcher_.start();
}

}  // namespace qp::qt_test
