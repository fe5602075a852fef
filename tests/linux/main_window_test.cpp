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

const QString kLinkBoxHint = program_text(texts::kLinkBoxHint);

QPoint expected_centre(int width, int height) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {(screen.width() - width) / 2, (screen.height() - height) / 2};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    HostFixture f;

    bool topmost() const {
        return f.main()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint) &&
               f.main()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }

    // The window's topmost state and both "窗口置顶" marks agree.
    void expect_topmost(bool on) {
        QCOMPARE(topmost(), on);
        QCOMPARE(f.button("选择框1")->isChecked(), on);
        QCOMPARE(f.button("选择框5")->isChecked(), on);
    }

    // Tab (or Shift+Tab) once per control after the first, which must have the focus.
    void walk(const QStringList& order, bool backwards) {
        QCOMPARE(f.focused_control(), order.front());
        for (qsizetype i = 1; i < order.size(); ++i) {
            f.key(Window::main, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(f.focused_control(), order[i]);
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
        return f.main()->pos() - before;
    }

  private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void windowIsCentredTopmostAndActiveWithItsTitleAndIcon() {
        QCOMPARE(f.main()->pos(), expected_centre(696, 302));
        QCOMPARE(f.main()->windowTitle(), u"Quorvel-Pellamor-版本1.2"_s);
        QVERIFY(!f.main()->windowIcon().isNull());
        QVERIFY(topmost());
        QVERIFY(!f.main()->isMinimized());
        QCOMPARE(QApplication::activeWindow(), f.main());
        // A fixed dialog frame: no maximize button, no resizing.
        QVERIFY(!f.main()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.main()->minimumSize(), f.main()->maximumSize());
    }

    void controlsShowTheirCaptionsMarksAndVisibility() {
        const struct {
            const char* name;
            QString caption;
        } controls[] = {
            {"选择框2", u"打开网址后自动最小化"_s},
            {"选择框1", u"窗口置顶"_s},
            {"选择框5", u"窗口置顶"_s},
            {"按钮2", u" ？"_s},
            {"按钮1", u" ？"_s},
            {"按钮336", u"清除"_s},
            {"按钮_搜一下1", u"无密码网址"_s},
            {"编辑框3", kLinkBoxHint},
            {"分组框2", u"无密码网址"_s},
            {"分组框1", u"百度网盘、天翼网盘、蓝奏云"_s},
            {"透明标签3", u"密码："_s},
            {"选择框8", u"打开并复制提取码"_s},
            {"按钮_搜一下5", u"清空"_s},
            {"编辑框4", u""_s},
            {"按钮_百度盘", u"有密码网盘"_s},
            {"编辑框5", u""_s},
            {"编辑框6", u""_s},
            {"按钮_复制2", u"第二次用，打开、复制"_s},
            {"透明标签1", u"全部内容："_s},
            {"透明标签2", u"链接："_s},
        };
        for (const auto& control : controls) {
            const QWidget* widget = f.widget(control.name);
            QVERIFY2(widget, control.name);
            QString shown;
            if (auto* edit = qobject_cast<const QLineEdit*>(widget)) shown = edit->text();
            if (auto* button = qobject_cast<const QAbstractButton*>(widget)) shown = button->text();
            if (auto* group = qobject_cast<const QGroupBox*>(widget)) shown = group->title();
            if (auto* label = qobject_cast<const QLabel*>(widget)) shown = label->text();
            QCOMPARE(shown, control.caption);
            const bool second_use = widget == f.widget("按钮_复制2");
            QCOMPARE(widget->isVisible(), !second_use);
        }
        for (const char* box : {"选择框2", "选择框1", "选择框5", "选择框8"}) {
            QVERIFY(f.button(box)->isChecked());
        }
        QVERIFY(f.edit("编辑框3")->isReadOnly());
        QVERIFY(!f.edit("编辑框4")->isReadOnly());
        QCOMPARE(f.focused_control(), u"编辑框6"_s);
    }

    void controlsStandAtTheirPlacesInTheirParentsWithTheirFonts() {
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
        QCOMPARE(f.main()->childAt(40, 16), f.widget("选择框1"));
        QCOMPARE(f.main()->childAt(40, 7), f.widget("选择框5"));
        QCOMPARE(f.main()->childAt(87, 16), f.widget("选择框5"));
        // The link box covers the last pixels of its label.
        QCOMPARE(f.widget("分组框1")->childAt(76, 105), f.widget("编辑框5"));
        QCOMPARE(f.widget("分组框1")->childAt(70, 105), f.widget("透明标签2"));
    }

    void tabStartsInTheCodeBoxAndVisitsEveryControlInOrder() {
        walk({u"编辑框6"_s, u"编辑框5"_s, u"按钮_百度盘"_s, u"编辑框4"_s, u"按钮_搜一下5"_s,
              u"选择框8"_s, u"编辑框3"_s, u"按钮_搜一下1"_s, u"按钮336"_s, u"按钮1"_s, u"按钮2"_s,
              u"选择框5"_s, u"选择框1"_s, u"选择框2"_s, u"编辑框6"_s},
             false);
    }

    void shiftTabGoesBackAndVisitsTheSecondUseButtonWhileItIsShown() {
        QVERIFY(f.click("选择框8"));
        QVERIFY(f.widget("按钮_复制2")->isVisible());
        walk({u"选择框8"_s, u"按钮_搜一下5"_s, u"编辑框4"_s, u"按钮_百度盘"_s, u"编辑框5"_s,
              u"编辑框6"_s, u"按钮_复制2"_s, u"选择框2"_s},
             true);
        walk({u"选择框2"_s, u"按钮_复制2"_s, u"编辑框6"_s}, false);
    }

    void typingChangesAnEditBoxButNotTheReadOnlyLinkBox() {
        QVERIFY(f.click("编辑框4"));
        QTest::keyClicks(f.edit("编辑框4"), u"q1"_s);
        QCOMPARE(f.text_of("编辑框4"), u"q1"_s);
        QCOMPARE(f.host().get_control_text("编辑框4"), AnsiText("q1"));
        QVERIFY(f.click("编辑框3"));
        QCOMPARE(f.focused_control(), u"编辑框3"_s);
        QTest::keyClicks(f.edit("编辑框3"), u"q"_s);
        QCOMPARE(f.text_of("编辑框3"), kLinkBoxHint);
        QVERIFY(f.click("按钮336"));
        QCOMPARE(f.text_of("编辑框3"), QString());
    }

    void aTextLongerThanTheBoxIsKeptWholeAndShownFromItsStart() {
        QString longer;
        for (int i = 0; i < 20000; ++i) longer += u"分享"_s;  // past QLineEdit's usual limit
        f.host().set_control_text("编辑框4", from_qt_text(longer));
        QCOMPARE(f.text_of("编辑框4"), longer);
        QCOMPARE(f.host().get_control_text("编辑框4"), from_qt_text(longer));
        QCOMPARE(f.edit("编辑框4")->cursorPosition(), 0);
    }

    void escInAnEditBoxClosesTheWindowAndTheHelpWindowWithIt() {
        QVERIFY(f.click("按钮1"));
        QPointer<QWidget> main = f.main();
        QPointer<QWidget> help = f.help();
        QVERIFY(help);
        QVERIFY(f.click("编辑框4"));
        QTRY_COMPARE(QApplication::activeWindow(), main.data());
        QCOMPARE(f.focused_control(), u"编辑框4"_s);
        f.key(Window::main, Qt::Key_Escape);
        QVERIFY(!f.main());
        QTRY_VERIFY(!main && !help);
    }

    void draggingTheBackgroundOrAGroupBoxMovesTheWindowButNotALabelOrEditBox() {
        const QPoint offset(25, 17);
        QCOMPARE(drag({300, 4}, offset), offset);      // the window's background
        QCOMPARE(drag({308, 250}, offset), offset);    // a group box, under its boxes
        QCOMPARE(drag({39, 205}, offset), QPoint());   // the label "全部内容："
        QCOMPARE(drag({103, 203}, offset), QPoint());  // the box beside it
        QCOMPARE(drag({277, 176}, offset), QPoint());  // "打开并复制提取码", off its caption
    }

    void eitherTopmostBoxSwitchesTheWindowAndTheOtherBoxFollows() {
        // The caption is where a person clicks: there the front box lies.
        QVERIFY(f.click("选择框1"));
        expect_topmost(false);
        // The back box is reached only on the strips that the front one leaves.
        QVERIFY(f.click("选择框5", QPoint(78, 9)));
        expect_topmost(true);
        QVERIFY(f.click("选择框5", QPoint(40, 0)));
        expect_topmost(false);
        QVERIFY(f.click("选择框1"));
        expect_topmost(true);
        QVERIFY(f.main()->isVisible());
        QCOMPARE(QApplication::activeWindow(), f.main());
    }

    void spaceOnTheBackTopmostBoxSwitchesTheWindow() {
        for (int i = 0; i < 3; ++i) f.key(Window::main, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(f.focused_control(), u"选择框5"_s);
        f.key(Window::main, Qt::Key_Space);
        expect_topmost(false);
        f.key(Window::main, Qt::Key_Space);
        expect_topmost(true);
    }

    void theHiddenSecondUseButtonTakesNoClick() {
        f.host().set_control_text("编辑框5", "https://pan.example.com/s/1");
        f.host().set_control_text("编辑框6", "abcd");
        QVERIFY(f.click("按钮_复制2"));
        QVERIFY(f.opened.isEmpty());
        QCOMPARE(f.clipboard(), QString());
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::MainWindowTest)
#include "main_window_test.moc"
