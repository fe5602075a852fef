// What the eye sees on Qt: every control of both windows where the table of the windows puts
// it, with its parent, font, kind, caption, start state and stacking, against the table typed
// in tests/golden (the Tab order is walked in main_window_test.cpp).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "tests/golden/window_table.h"
#include "tests/linux/host_fixture.h"

namespace qp::qt_test {
namespace {

using golden::Kind;

// Searches the whole tree under the window, group boxes included, for the object name. A null
// window or an unknown name gives null, which differences reports as "missing".
QWidget* control_in(QWidget* window, const char* name) {
    return window ? window->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

// Names the kinds that the kinds table in differences can hold. A control with any extra feature
// gets a name outside that table, so its row fails on "kind" and does not pass as the plain kind.
QString kind_of(const QWidget* widget) {
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        return box->isTristate() ? "tristate check box" : "check box";
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // Only a button with no default or auto-default role, no flat look, no checkable state and
        // no icon counts as a plain push button.
        const bool plain = !button->isDefault() && !button->autoDefault() && !button->isFlat() &&
                           !button->isCheckable() && button->icon().isNull();
        return plain ? "push button" : "push button with more than a caption";
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        // A frameless edit, or one that hides its input through another echo mode, matches no row.
        if (!edit->hasFrame() || edit->echoMode() != QLineEdit::Normal) return "odd edit box";
        return edit->isReadOnly() ? "read-only edit box" : "edit box";
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        // A group box matches only when its title is centred horizontally and it carries no check
        // box of its own.
        return group->alignment() == Qt::AlignHCenter && !group->isCheckable()
                   ? "group box"
                   : "group box with its title off centre";
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A label counts as transparent only when it neither fills its background nor draws a
        // frame.
        return label->autoFillBackground() || label->frameShape() != QFrame::NoFrame
                   ? "label with a background or border"
                   : "transparent label";
    }
    // "other" is in no row's kind, so an unexpected widget class always shows up as a difference.
    return "other";
}

// QAbstractButton covers check boxes and push buttons alike. Any other widget gives an empty text,
// which only a row with an empty caption matches.
QString caption_of(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return {};
}

// The controls directly in the parent, from the bottom of the stack up.
QList<QWidget*> controls_of(QWidget* parent) {
    // children() lists direct children only, so controls inside a group box belong to the group
    // box's list. Top-level windows parented here are left out by the isWindow test.
    QList<QWidget*> controls;
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            controls.append(widget);
    }
    return controls;
}

// The differences between the control as made and its row, or an empty text.
QString differences(QWidget* window, const golden::Control& row) {
    // Each property that differs adds one indented line. An empty result means the control matches
    // its row in every property that is checked.
    QString out;
    // Every property is compared as text, so a failure prints expected and seen values in the same
    // form.
    auto differ = [&](const QString& what, const QString& expected, const QString& seen) {
        if (expected != seen) out += "\n  " + what + ": expected " + expected + ", saw " + seen;
    };
    auto number = [](qint64 n) { return QString::number(n); };
    auto yes = [](bool on) { return QString(on ? "yes" : "no"); };
    QWidget* widget = control_in(window, row.name);
    // Returns early because every later check reads the widget.
    if (!widget) return "\n  missing";

    // mapTo gives the position relative to the window even for a control nested in a group box.
    // For example, a control at (8, 20) inside a group box at (10, 100) reads (18, 120), which is
    // the form the table uses.
    const QPoint place = widget->mapTo(window, QPoint(0, 0));
    auto rectangle = [&](int left, int top, int width, int height) {
        return number(left) + ", " + number(top) + ", " + number(width) + " x " + number(height);
    };
    differ("place in the window", rectangle(row.left, row.top, row.width, row.height),
           rectangle(place.x(), place.y(), widget->width(), widget->height()));
    // A row without a parent sits directly in the window. Both sides are shown as object name plus
    // window title so that the window and the group boxes can be told apart.
    QWidget* parent = row.parent ? control_in(window, row.parent) : window;
    differ("parent", parent ? parent->objectName() + " " + parent->windowTitle() : "none",
           widget->parentWidget()->objectName() + " " + widget->parentWidget()->windowTitle());

    const QFont font = widget->font();
    // value(0) gives an empty text when the font lists no family, so this check fails instead of
    // reading out of range.
    differ("font face", QString::fromUtf8(golden::kFontFace), font.families().value(0));
    // QFont::pixelSize is -1 for a font sized in points, so the table's height matches only a font
    // set in pixels.
    differ("font height", number(row.font_height), number(font.pixelSize()));
    differ("font weight", number(row.font_weight), number(font.weight()));
    differ("italic, underline, strike-out", "no no no",
           yes(font.italic()) + " " + yes(font.underline()) + " " + yes(font.strikeOut()));

    // Indexed by the value of row.kind, so the order of this array must follow the order of Kind's
    // enumerators.
    const char* const kinds[] = {"check box",          "push button", "edit box",
                                 "read-only edit box", "group box",   "transparent label"};
    differ("kind", kinds[static_cast<int>(row.kind)], kind_of(widget));
    const bool in_tab_order = row.kind != Kind::group_box && row.kind != Kind::label;
    // Only the TabFocus bit counts here: StrongFocus includes it, while ClickFocus alone does not.
    differ("in the Tab order", yes(in_tab_order),
           yes((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus));
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Indexed by row.align in the order left, right, centre. The mask on the next line drops
        // the vertical bits, which helpWindowHasItsOneLabel checks on its own.
        const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        differ("horizontal alignment", number(horizontal[static_cast<int>(row.align)]),
               number(label->alignment() & Qt::AlignHorizontal_Mask));
    }

    differ("caption", QString::fromUtf8(row.caption), caption_of(widget));
    // isVisible is true only when the widget and all of its ancestors are shown, so this depends
    // on the fixture having shown the window.
    differ("shown", yes(row.shown), yes(widget->isVisible()));
    // No row may start disabled, so the expected value is fixed.
    differ("enabled", "yes", yes(widget->isEnabled()));
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        // The mark is compared only for check boxes; a row's checked field is ignored for every
        // other kind.
        differ("mark", yes(row.checked), yes(box->isChecked()));
    }
    return out;
}

}  // namespace

// The fixture is started before each test function and stopped after it, so each test sees freshly
// made windows.
class WindowLayoutTest : public QObject {
    Q_OBJECT

    HostFixture f;

  private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void mainWindowHasTheControlsOfItsTable() {
        QCOMPARE(f.main()->windowTitle(), QString::fromUtf8(golden::kMainTitle));
        for (const golden::Control& row : golden::kMainWindowControls) {
            // The message leads with the row's name, followed by one line per property that
            // differs.
            QVERIFY2(differences(f.main(), row).isEmpty(),
                     qPrintable(QString::fromUtf8(row.name) + differences(f.main(), row)));
        }
    }

    // Qt stacks a parent's children from the first of children() up to the last.
    void earlierControlsOfAParentLieAboveLaterOnes() {
        // Prepending each row's control reverses the table order. Rows A then B under one parent
        // give [B, A], so the table's first control is expected last in children(), which puts it
        // on top.
        std::map<QWidget*, QList<QWidget*>> expected;
        for (const golden::Control& row : golden::kMainWindowControls) {
            // The parent is resolved the same way differences resolves it, so both tests read the
            // table alike.
            QWidget* parent = row.parent ? control_in(f.main(), row.parent) : f.main();
            expected[parent].prepend(control_in(f.main(), row.name));
        }
        QCOMPARE(expected.size(), std::size_t{3});  // the window and its two group boxes
        for (const auto& [parent, children] : expected) {
            // The lists must be equal, so an unlisted extra child or a wrong order fails as well.
            QCOMPARE(controls_of(parent), children);
        }
    }

    void helpWindowHasItsOneLabel() {
        // The help window exists only after a help button has been clicked.
        QVERIFY(f.click(kShareHelp));
        QWidget* help = f.help();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QString::fromUtf8(golden::kHelpTitle));
        // The help window must have exactly one direct control, its label.
        QCOMPARE(controls_of(help), QList<QWidget*>{control_in(help, golden::kHelpLabel.name)});
        QVERIFY2(differences(help, golden::kHelpLabel).isEmpty(),
                 qPrintable(differences(help, golden::kHelpLabel)));
        // A missing label has already stopped the test at QVERIFY2, so the cast result is used
        // without a null check.
        const auto* label = qobject_cast<const QLabel*>(control_in(help, golden::kHelpLabel.name));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::WindowLayoutTest)
#include "window_layout_test.moc"
