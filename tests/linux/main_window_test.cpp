// The main window on Qt: made from the control table, its start state, keyboard and mouse, the
// "窗口置顶" option through either of its boxes, and the end by Esc.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "host/qt/qt_text.h"
#include "shell/window_layout.h"
#include "tests/linux/host_fixture.h"

namespace qp::qt_test {
namespace {

using namespace Qt::Literals::StringLiterals;

// The hint is what the read-only link box holds as its text until it is cleared.
const QString kLinkBoxHint = program_text(texts::kLinkBoxHint);

QPoint expected_centre(int width, int height) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {(screen.width() - width) / 2, (screen.height() - height) / 2};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    HostFixture f;

    // Both the QWindow's flags and the widget's flags must carry the hint, so a change made on
    // only one side counts as not topmost.
    bool topmost() const {
        return f.main()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint) &&
               f.main()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }

    // The window's topmost state and both "窗口置顶" marks agree.
    void expect_topmost(bool on) {
        // Both "窗口置顶" boxes must show the same mark as the window's state.
        QCOMPARE(topmost(), on);
        QCOMPARE(f.button(kTopmostFront)->isChecked(), on);
        QCOMPARE(f.button(kTopmostBack)->isChecked(), on);
    }

    // Tab (or Shift+Tab) once per control after the first, which must have the focus.
    void walk(const std::vector<const char*>& order, bool backwards) {
        // Table names are converted with to_qt_text because focused_control reports the widget's
        // object name as a QString.
        QCOMPARE(f.focused_control(), to_qt_text(order.front()));
        for (std::size_t i = 1; i < order.size(); ++i) {
            // One Tab, or Shift+Tab when going backwards, per step; each step must land on the
            // next name in `order`.
            f.key(Window::main, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(f.focused_control(), to_qt_text(order[i]));
        }
    }

    // A press at a point of the window, a move by offset and a release; how far it moved.
    QPoint drag(QPoint start, QPoint offset) {
        QWindow* window = f.main()->windowHandle();
        const QPoint before = f.main()->pos();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(window, start + offset);
        // Where the window followed the pointer, the pointer now lies nearer its corner.
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier,
                            start + offset - (f.main()->pos() - before));
        // The window's move between the press and the release: the offset for a draggable spot,
        // (0, 0) for one that is not.
        return f.main()->pos() - before;
    }

  private slots:
    // Each test begins with a fresh host, its main window active and in its start state.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void windowIsCentredTopmostAndActiveWithItsTitleAndIcon() {
        // Centred for a 696×302 window, by the same arithmetic as the help window test.
        QCOMPARE(f.main()->pos(), expected_centre(696, 302));
        QCOMPARE(f.main()->windowTitle(), u"Quorvel-Pellamor-版本1.2"_s);
        QVERIFY(!f.main()->windowIcon().isNull());
        QVERIFY(topmost());
        QVERIFY(!f.main()->isMinimized());
        QCOMPARE(QApplication::activeWindow(), f.main());
        // A fixed dialog frame: no maximize button, no resizing.
        QVERIFY(!f.main()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(f.main()->minimumSize(), f.main()->maximumSize());
    }

    void controlsShowTheirCaptionsMarksAndVisibility() {
        const struct {
            const char* name;
            QString caption;
        } controls[] = {
            {kMinimizeOption, u"打开网址后自动最小化"_s},
            {kTopmostFront, u"窗口置顶"_s},
            {kTopmostBack, u"窗口置顶"_s},
            {kLinkHelp, u" ？"_s},
            {kShareHelp, u" ？"_s},
            {kClearLink, u"清除"_s},
            {kOpenLink, u"无密码网址"_s},
            {kLinkBox, kLinkBoxHint},
            {kLinkGroup, u"无密码网址"_s},
            {kShareGroup, u"百度网盘、天翼网盘、蓝奏云"_s},
            {kCodeLabel, u"密码："_s},
            {kOpenAndCopy, u"打开并复制提取码"_s},
            {kClearShare, u"清空"_s},
            {kMessageBox, u""_s},
            {kOpenShare, u"有密码网盘"_s},
            {kShareLinkBox, u""_s},
            {kCodeBox, u""_s},
            {kSecondUse, u"第二次用，打开、复制"_s},
            {kMessageLabel, u"全部内容："_s},
            {kShareLinkLabel, u"链接："_s},
        };
        // Each control's shown text is read by its kind: an edit box's text, a button's caption, a
        // group box's title or a label's text; any other kind compares as empty.
        for (const auto& control : controls) {
            const QWidget* widget = f.widget(control.name);
            QVERIFY2(widget, control.name);
            QString shown;
            if (auto* edit = qobject_cast<const QLineEdit*>(widget)) shown = edit->text();
            if (auto* button = qobject_cast<const QAbstractButton*>(widget)) shown = button->text();
            if (auto* group = qobject_cast<const QGroupBox*>(widget)) shown = group->title();
            if (auto* label = qobject_cast<const QLabel*>(widget)) shown = label->text();
            QCOMPARE(shown, control.caption);
            // Of all the listed controls, only the "第二次用" button starts hidden.
            const bool second_use = widget == f.widget(kSecondUse);
            QCOMPARE(widget->isVisible(), !second_use);
        }
        // These four boxes start checked.
        for (const char* box : {kMinimizeOption, kTopmostFront, kTopmostBack, kOpenAndCopy}) {
            QVERIFY(f.button(box)->isChecked());
        }
        QVERIFY(f.edit(kLinkBox)->isReadOnly());
        QVERIFY(!f.edit(kMessageBox)->isReadOnly());
        // The focus starts in the code box, not in the first control of the table.
        QCOMPARE(f.focused_control(), to_qt_text(kCodeBox));
    }

    void controlsStandAtTheirPlacesInTheirParentsWithTheirFonts() {
        // Each control of the layout table is checked; a null parent means the control sits
        // directly on the main window. Its place, font pixel size, weight and first font family
        // must all match the table.
        for (const ControlLayout& layout : main_window_layout().controls) {
            const QWidget* widget = f.widget(layout.name);
            const QWidget* parent = layout.parent ? f.widget(layout.parent) : f.main();
            QCOMPARE(widget->parentWidget(), parent);
            QCOMPARE(widget->geometry(), QRect(layout.place.left, layout.place.top,
                                               layout.place.width, layout.place.height));
            QCOMPARE(widget->font().pixelSize(), layout.font_height);
            QCOMPARE(static_cast<int>(widget->font().weight()), layout.font_weight);
            QCOMPARE(widget->font().families().value(0), u"微软雅黑"_s);
        }
    }

    void earlierControlsLieAboveLaterOnes() {
        // "窗口置顶": the first box hides the second except a strip along its top and right.
        QCOMPARE(f.main()->childAt(40, 16), f.widget(kTopmostFront));
        QCOMPARE(f.main()->childAt(40, 7), f.widget(kTopmostBack));
        QCOMPARE(f.main()->childAt(87, 16), f.widget(kTopmostBack));
        // The link box covers the last pixels of its label.
        QCOMPARE(f.widget(kShareGroup)->childAt(76, 105), f.widget(kShareLinkBox));
        QCOMPARE(f.widget(kShareGroup)->childAt(70, 105), f.widget(kShareLinkLabel));
    }

    void tabStartsInTheCodeBoxAndVisitsEveryControlInOrder() {
        // The walk ends back at the code box, so Tab wraps from the last control to the first.
        walk({kCodeBox, kShareLinkBox, kOpenShare, kMessageBox, kClearShare,
              kOpenAndCopy, kLinkBox, kOpenLink, kClearLink, kShareHelp,
              kLinkHelp, kTopmostBack, kTopmostFront, kMinimizeOption, kCodeBox},
             false);
    }

    void shiftTabGoesBackAndVisitsTheSecondUseButtonWhileItIsShown() {
        // Opening and copying shows the "第二次用" button, which then joins the tab order between the
        // code box and the minimize option.
        QVERIFY(f.click(kOpenAndCopy));
        QVERIFY(f.widget(kSecondUse)->isVisible());
        walk({kOpenAndCopy, kClearShare, kMessageBox, kOpenShare, kShareLinkBox,
              kCodeBox, kSecondUse, kMinimizeOption},
             true);
        walk({kMinimizeOption, kSecondUse, kCodeBox}, false);
    }

    void typingChangesAnEditBoxButNotTheReadOnlyLinkBox() {
        // The click gives the box the focus, so the typed keys reach it; the host must read back
        // the same text.
        QVERIFY(f.click(kMessageBox));
        QTest::keyClicks(f.edit(kMessageBox), u"q1"_s);
        QCOMPARE(f.text_of(kMessageBox), u"q1"_s);
        QCOMPARE(f.host().get_control_text(kMessageBox), AnsiText("q1"));
        QVERIFY(f.click(kLinkBox));
        QCOMPARE(f.focused_control(), to_qt_text(kLinkBox));
        // Typing into the read-only box leaves its hint text, which only the clear button empties.
        QTest::keyClicks(f.edit(kLinkBox), u"q"_s);
        QCOMPARE(f.text_of(kLinkBox), kLinkBoxHint);
        QVERIFY(f.click(kClearLink));
        QCOMPARE(f.text_of(kLinkBox), QString());
    }

    void aTextLongerThanTheBoxIsKeptWholeAndShownFromItsStart() {
        QString longer;
        // 20000 repetitions of two characters give 40000 characters, above QLineEdit's default
        // maxLength of 32767.
        for (int i = 0; i < 20000; ++i) longer += u"分享"_s;  // past QLineEdit's usual limit
        f.host().set_control_text(kMessageBox, from_qt_text(longer));
        QCOMPARE(f.text_of(kMessageBox), longer);
        QCOMPARE(f.host().get_control_text(kMessageBox), from_qt_text(longer));
        // Cursor position 0 means the box shows the text from its first character.
        QCOMPARE(f.edit(kMessageBox)->cursorPosition(), 0);
    }

    void escInAnEditBoxClosesTheWindowAndTheHelpWindowWithIt() {
        QVERIFY(f.click(kShareHelp));
        // QPointer turns null once its widget is deleted, which shows that both windows are really
        // gone.
        QPointer<QWidget> main = f.main();
        QPointer<QWidget> help = f.help();
        QVERIFY(help);
        QVERIFY(f.click(kMessageBox));
        QTRY_COMPARE(QApplication::activeWindow(), main.data());
        QCOMPARE(f.focused_control(), to_qt_text(kMessageBox));
        f.key(Window::main, Qt::Key_Escape);
        // The host forgets the main window at once, while the widgets are deleted later, hence
        // QTRY_VERIFY for the pointers.
        QVERIFY(!f.main());
        QTRY_VERIFY(!main && !help);
    }

    void draggingTheBackgroundOrAGroupBoxMovesTheWindowButNotALabelOrEditBox() {
        // Each drag presses at a point of the main window and moves by the same offset; only the
        // window's background and a group box carry the window along.
        const QPoint offset(25, 17);
        QCOMPARE(drag({300, 4}, offset), offset);      // the window's background
        QCOMPARE(drag({308, 250}, offset), offset);    // a group box, under its boxes
        QCOMPARE(drag({39, 205}, offset), QPoint());   // the label "全部内容："
        QCOMPARE(drag({103, 203}, offset), QPoint());  // the box beside it
        QCOMPARE(drag({277, 176}, offset), QPoint());  // "打开并复制提取码", off its caption
    }

    void eitherTopmostBoxSwitchesTheWindowAndTheOtherBoxFollows() {
        // The caption is where a person clicks: there the front box lies.
        QVERIFY(f.click(kTopmostFront));
        expect_topmost(false);
        // The back box is reached only on the strips that the front one leaves.
        QVERIFY(f.click(kTopmostBack, QPoint(78, 9)));
        expect_topmost(true);
        QVERIFY(f.click(kTopmostBack, QPoint(40, 0)));
        expect_topmost(false);
        QVERIFY(f.click(kTopmostFront));
        expect_topmost(true);
        QVERIFY(f.main()->isVisible());
        QCOMPARE(QApplication::activeWindow(), f.main());
    }

    void spaceOnTheBackTopmostBoxSwitchesTheWindow() {
        // Three Shift+Tabs from the code box go to the minimize option, then the front box, then
        // the back box, following the tab order in reverse.
        for (int i = 0; i < 3; ++i) f.key(Window::main, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(f.focused_control(), to_qt_text(kTopmostBack));
        f.key(Window::main, Qt::Key_Space);
        expect_topmost(false);
        f.key(Window::main, Qt::Key_Space);
        expect_topmost(true);
    }

    void theHiddenSecondUseButtonTakesNoClick() {
        // With a link and a code ready, a click where the hidden button lies opens nothing and
        // copies nothing; the clipboard stays as empty as start() left it.
        f.host().set_control_text(kShareLinkBox, "https://pan.example.com/s/1");
        f.host().set_control_text(kCodeBox, "abcd");
        QVERIFY(f.click(kSecondUse));
        QVERIFY(f.opened.isEmpty());
        QCOMPARE(f.clipboard(), QString());
    }
};

}  // namespace qp::qt_test

// QTEST_MAIN creates the QApplication and runs each slot between init() and cleanup().
QTEST_MAIN(qp::qt_test::MainWindowTest)
#include "main_window_test.moc"
