// The help window of the two " ？" buttons on Qt: one window at most, owned by the main window,
// centred at every opening, closed by Esc alone.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "tests/linux/host_fixture.h"

namespace qp::qt_test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Expected label texts, made once from the shared program texts for comparison with what the help
// window shows.
const QString kShareUsage = program_text(texts::kShareUsage);
const QString kLinkUsage = program_text(texts::kLinkUsage);

// The top-left corner at which a window of the given size is centred on the primary screen.
// Example: on a 1920×1080 screen, 406×216 gives ((1920−406)/2, (1080−216)/2) = (757, 432), with
// integer division dropping any half pixel.
QPoint expected_centre(int width, int height) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {(screen.width() - width) / 2, (screen.height() - height) / 2};
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    HostFixture f;

    // Empty when the help window is not open or the control is not a QLabel, so a comparison fails
    // instead of dereferencing null.
    QString help_text() const {
        const auto* label = qobject_cast<const QLabel*>(f.widget({Window::help, kHelpText}));
        return label ? label->text() : QString();
    }

  private slots:
    // Each test begins with a fresh host whose main window is active; a failed start fails the
    // test there.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void bothButtonsShowTheirTextsInOneCentredOwnedWindow() {
        QVERIFY(f.click(kShareHelp));
        TableWindow* help = f.help();
        QVERIFY(help);
        QCOMPARE(help_text(), kShareUsage);
        QCOMPARE(help->windowTitle(), u"使用说明："_s);
        QCOMPARE(help->pos(), expected_centre(406, 216));
        QCOMPARE(help->parentWidget(), f.main());
        QVERIFY(!help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // QTRY_COMPARE polls because activation reaches the application asynchronously.
        QTRY_COMPARE(QApplication::activeWindow(), help);
        const auto* label = qobject_cast<const QLabel*>(f.widget({Window::help, kHelpText}));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->geometry(), QRect(24, 16, 312, 128));

        QVERIFY(f.click(kLinkHelp));
        // The second button reuses the same window object and only swaps its text.
        QCOMPARE(f.help(), help);
        QCOMPARE(help_text(), kLinkUsage);
        // Counts the top-level widgets owned by the main window; exactly one shows that the second
        // click made no second help window.
        int owned_windows = 0;
        for (const QWidget* child : f.main()->findChildren<QWidget*>()) {
            owned_windows += child->isWindow() ? 1 : 0;
        }
        QCOMPARE(owned_windows, 1);
        // The main window goes on working meanwhile.
        QVERIFY(f.click(kClearLink));
        QCOMPARE(f.text_of(kLinkBox), QString());
    }

    void buttonRestoresAMinimizedHelpWindowAndLeavesAMovedOneWhereItIs() {
        QVERIFY(f.click(kShareHelp));
        TableWindow* help = f.help();
        // Minimized, the window must be brought back normal by the next button click, which also
        // changes its text.
        help->showMinimized();
        QVERIFY(help->isMinimized());
        QVERIFY(f.click(kLinkHelp));
        QCOMPARE(f.help(), help);
        QVERIFY(!help->isMinimized());
        QCOMPARE(help_text(), kLinkUsage);

        // A window that is already open keeps the place it was moved to; only a newly opened one
        // is centred.
        help->move(10, 20);
        QVERIFY(f.click(kShareHelp));
        QCOMPARE(help->pos(), QPoint(10, 20));
        QCOMPARE(help_text(), kShareUsage);
    }

    void escClosesOnlyTheHelpWindowAndTheNextOneIsCentredAgain() {
        QVERIFY(f.click(kLinkHelp));
        // The move checks that the place is not remembered once the window is closed.
        f.help()->move(10, 20);
        QTRY_COMPARE(QApplication::activeWindow(), f.help());
        f.key(Window::help, Qt::Key_Escape);
        // The host forgets the help window as soon as Esc is handled, while the main window stays
        // shown.
        QVERIFY(!f.help());
        QVERIFY(f.main() && f.main()->isVisible());

        QVERIFY(f.click(kShareHelp));
        QVERIFY(f.help());
        QCOMPARE(help_text(), kShareUsage);
        QCOMPARE(f.help()->pos(), expected_centre(406, 216));
    }

    void minimizingTheMainWindowHidesTheHelpWindowUntilItIsRestored() {
        QVERIFY(f.click(kShareHelp));
        // Minimizing the main window hides its help window too.
        f.host().minimize_main_window();
        QVERIFY(f.main()->isMinimized());
        QVERIFY(!f.help()->isVisible());
        f.host().minimize_main_window();  // minimized already: nothing changes
        QVERIFY(f.main()->isMinimized());
        // Restoring the main window shows the help window again with its text unchanged.
        f.main()->showNormal();
        QVERIFY(f.help()->isVisible());
        QCOMPARE(help_text(), kShareUsage);
    }

    // Openbox minimizes a window's owned windows with it, at times before the program hides
    // them; shown again minimized, the help window made openbox minimize the main window again.
    void aHelpWindowMinimizedWithTheMainWindowComesBackNormal() {
        QVERIFY(f.click(kShareHelp));
        TableWindow* help = f.help();
        // The help window is minimized on its own before the main window is, and after the restore
        // both must be normal.
        help->showMinimized();
        f.host().minimize_main_window();
        QVERIFY(!help->isVisible());
        f.main()->showNormal();
        QVERIFY(help->isVisible());
        QVERIFY(!help->isMinimized());
        QVERIFY(!f.main()->isMinimized());
    }
};

}  // namespace qp::qt_test

// QTEST_MAIN creates the QApplication and runs each private slot in turn, with init() before and
// cleanup() after each one.
QTEST_MAIN(qp::qt_test::HelpWindowTest)
#include "help_window_test.moc"
