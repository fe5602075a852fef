/*
 * Runs a script of steps through a box in a window of its own and records what is seen of it after
 * each step, then holds the edit box's run against QLineEdit's. A MakeBox builds the box inside a
 * Stage, wrapped in BoxOf so that both kinds answer the same Box calls. The Stage lays the box out
 * with a fixed font and palette, adds a button below it, and logs the box's signals. BoxWindow
 * logs the keys and shortcuts that reach the window. Each Step is a label with an action on the
 * Stage, and capture() empties both logs into the State it returns. expect_same_as_qlineedit runs
 * QLineEdit first, then the box, and compares the two runs state by state.
 */
#include "tests/linux/edit_box_stage.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTest>
#include <QTextCharFormat>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <type_traits>
#include <utility>

#include "host/qt/qt_edit_box.h"
#include "host/qt/qt_window.h"

using namespace Qt::Literals::StringLiterals;

namespace qp::qt_test {
namespace {

// On the clipboard when a script starts: two lines and a tab, as copied from another program.
const QString kClipboard = QStringLiteral("剪贴板 ffl\t第二行\n第三行");

// Only the writing of a text differs between the two kinds: EditBox is written through set_text,
// QLineEdit through setText. The choice is made at compile time by if constexpr, so
// BoxOf<QLineEdit> never names set_text.
template <class Edit>
class BoxOf final : public Box {
  public:
    explicit BoxOf(Edit* edit) : Box(edit), edit_(edit) {}

    void setText(const QString& text) override {
        if constexpr (std::is_same_v<Edit, EditBox>) {
            edit_->set_text(text);
        } else {
            edit_->setText(text);
        }
    }
    QString text() const override { return edit_->text(); }
    int cursorPosition() const override { return edit_->cursorPosition(); }
    void setCursorPosition(int at) override { edit_->setCursorPosition(at); }
    bool hasSelectedText() const override { return edit_->hasSelectedText(); }
    QString selectedText() const override { return edit_->selectedText(); }
    int selectionStart() const override { return edit_->selectionStart(); }
    void setSelection(int start, int length) override { edit_->setSelection(start, length); }
    void selectAll() override { edit_->selectAll(); }
    void deselect() override { edit_->deselect(); }
    bool isUndoAvailable() const override { return edit_->isUndoAvailable(); }
    bool isRedoAvailable() const override { return edit_->isRedoAvailable(); }
    QMenu* createStandardContextMenu() override { return edit_->createStandardContextMenu(); }

  private:
    Edit* edit_;
};

// What the keyboard reaches: the control with the focus.
QWidget* focused(Stage& stage) {
    // With no focus widget the keys go to the window itself, so they still show up in BoxWindow's
    // log.
    QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget : &stage.window();
}

// Integer arithmetic truncates: on a box 180 pixels wide and 20 high, {1} gives 180*1/8 = 22 and
// {8, -3} gives 177, both at y = 10.
QPoint point(Stage& stage, Across x) {
    const QLineEdit* widget = stage.box().widget();
    return {widget->width() * x.eighths / 8 + x.pixels, widget->height() / 2};
}

// A negative offset brings its own minus sign, so only a space goes before it: {8, -3} reads "8/8
// -3 px" and {0, 3} reads "0/8 +3 px".
QString name(Across x) {
    QString text = QStringLiteral("%1/8").arg(x.eighths);
    if (x.pixels != 0)
        text += (x.pixels > 0 ? u" +"_s : u" "_s) + QString::number(x.pixels) + u" px"_s;
    return text;
}

// A text longer than 60 characters is cut to 60, followed by its full length in parentheses, so
// that failure messages stay readable.
QString shortened(QString text) {
    return text.size() <= 60 ? text : text.left(60) + QStringLiteral("... (%1)").arg(text.size());
}

// How the box's state differs from QLineEdit's, field by field.
QStringList differences(const State& expected, const State& got) {
    QStringList found;
    // Only fields that differ are added to the list; an empty list means the two states match.
    const auto field = [&found](const char* name, const QString& want, const QString& have) {
        if (want != have) {
            found << QStringLiteral("%1: QLineEdit '%2', box '%3'")
                         .arg(QLatin1StringView(name), shortened(want), shortened(have));
        }
    };
    const auto number = [](int n) { return QString::number(n); };
    field("text", expected.text, got.text);
    field("caret", number(expected.caret), number(got.caret));
    field("selection", number(expected.selection), number(got.selection));
    field("selection start", number(expected.selection_start), number(got.selection_start));
    field("selected text", expected.selected, got.selected);
    field("undo", number(expected.undo), number(got.undo));
    field("redo", number(expected.redo), number(got.redo));
    field("clipboard", expected.clipboard, got.clipboard);
    field("signals", expected.signals_seen.join(u" | "), got.signals_seen.join(u" | "));
    field("window saw", expected.window_seen.join(u", "), got.window_seen.join(u", "));
    field("menu", expected.menu, got.menu);
    field("input method", expected.input_method, got.input_method);

    // QLineEdit gives its whole text; the box may give a part around the caret, which must be
    // the whole text's there, with the caret and the anchor where they are in it.
    const int offset = expected.surrounding_caret - got.surrounding_caret;
    // offset is where the box's part starts in QLineEdit's whole text. If QLineEdit's caret is at
    // 100 and the box's part has its caret at 20, then offset is 80: the part must equal
    // expected.surrounding.mid(80, its size), and its anchor plus 80 must equal QLineEdit's
    // anchor.
    if (got.surrounding_caret < 0 || got.surrounding_caret > got.surrounding.size() ||
        expected.surrounding.mid(offset, got.surrounding.size()) != got.surrounding ||
        got.surrounding_anchor + offset != expected.surrounding_anchor) {
        found << QStringLiteral(
                     "surrounding text: QLineEdit '%1' caret %2 anchor %3, box '%4' "
                     "caret %5 anchor %6")
                     .arg(shortened(expected.surrounding))
                     .arg(expected.surrounding_caret)
                     .arg(expected.surrounding_anchor)
                     .arg(shortened(got.surrounding))
                     .arg(got.surrounding_caret)
                     .arg(got.surrounding_anchor);
    }
    // The box may give less text before the caret, so its text only has to be a tail of
    // QLineEdit's.
    if (!expected.before_caret.endsWith(got.before_caret)) {
        field("text before the caret", expected.before_caret, got.before_caret);
    }
    // Likewise, the text after the caret only has to be the start of QLineEdit's.
    if (!expected.after_caret.startsWith(got.after_caret)) {
        field("text after the caret", expected.after_caret, got.after_caret);
    }
    // The images are only named here; the caller saves them.
    if (expected.pixels != got.pixels) found << u"pixels"_s;
    return found;
}

// The states after the start and after each step.
void run(const Look& look, const Script& script, const MakeBox& make, std::vector<State>& states) {
    // The clipboard is reset before each run, so both runs start from the same clipboard.
    QApplication::clipboard()->setText(kClipboard);
    Stage stage(look, make);
    stage.box().setText(script.text);
    // A caret of -1 leaves the caret where setText put it.
    if (script.caret >= 0) stage.box().setCursorPosition(script.caret);
    // QVERIFY returns from run on failure, so callers check QTest::currentTestFailed.
    QVERIFY(stage.show(script.focused));
    // states[0] is the start, and states[i] follows script.steps[i - 1].
    states.push_back(stage.capture());
    for (const Step& step : script.steps) {
        step.act(stage);
        states.push_back(stage.capture());
    }
}

// Each character that is not a letter or digit becomes '-', so script and look names can serve as
// a file name in the temporary folder.
QString file_name(QString name) {
    for (QChar& c : name) {
        if (!c.isLetterOrNumber()) c = u'-';
    }
    return QDir::temp().filePath(u"edit-box-"_s + name);
}

}  // namespace

MakeBox line_edit() {
    // The QLineEdit is parented to the window, which owns it; the unique_ptr owns only the
    // adapter.
    return
        [](QWidget* parent) { return std::make_unique<BoxOf<QLineEdit>>(new QLineEdit(parent)); };
}

MakeBox edit_box(int long_text) {
    // The threshold is set on the new box before any text is written to it.
    return [long_text](QWidget* parent) {
        auto* box = new EditBox(parent);
        box->set_long_text(long_text);
        return std::make_unique<BoxOf<EditBox>>(box);
    };
}

BoxWindow::BoxWindow() {
    // Each of these keys is a shortcut of the window, and each firing is noted in seen, so a state
    // shows which keys the box left to the window. Plain X is among them, so a typed x that
    // reaches the window would show up in the log.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_A),
          QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V),
          QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Z),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::Key_Home),
          QKeySequence(Qt::Key_End), QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Delete),
          QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_X)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, keys] { seen << u"shortcut "_s + keys.toString(); });
    }
}

void BoxWindow::keyPressEvent(QKeyEvent* event) {
    // Only keys the box ignored propagate here. The event is noted and not passed on to QWidget.
    seen << u"key "_s + QKeySequence(event->keyCombination()).toString();
}

Stage::Stage(const Look& look, const MakeBox& make) {
    // The box sits at (8, 8) and the button 16 pixels below it, so the window is 16 wider and 50
    // taller than the box.
    window_.resize(look.size.width() + 16, look.size.height() + 50);
    box_ = make(&window_);
    QLineEdit* widget = box_->widget();
    widget->setFont(control_font(look.font_height, QFont::Normal));
    // Otherwise QLineEdit's default maximum length of 32767 would cut the long texts.
    widget->setMaxLength(INT_MAX);
    widget->setGeometry(8, 8, look.size.width(), look.size.height());
    // Fixed text and base colours make both paints independent of the desktop theme.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
    // After the box, which comes first in the window's focus chain.
    other_ = new QPushButton(u"other"_s, &window_);
    other_->setGeometry(8, look.size.height() + 16, 60, 24);
    // The signals are logged into signals_, which capture() empties at each step.
    QObject::connect(widget, &QLineEdit::textChanged,
                     [this](const QString& text) { signals_ << u"textChanged "_s + text; });
    QObject::connect(widget, &QLineEdit::textEdited,
                     [this](const QString& text) { signals_ << u"textEdited "_s + text; });
    QObject::connect(widget, &QLineEdit::returnPressed, [this] { signals_ << u"returnPressed"_s; });
    QObject::connect(widget, &QLineEdit::editingFinished,
                     [this] { signals_ << u"editingFinished"_s; });
}

bool Stage::show(bool focused) {
    // The focus is moved before the window is shown, so the box never has it. Returns false if the
    // window does not become active or the focus is elsewhere.
    if (!focused) other_->setFocus();
    window_.show();
    return QTest::qWaitForWindowActive(&window_) &&
           (focused ? static_cast<QWidget*>(box_->widget()) : other_)->hasFocus();
}

State Stage::capture() {
    Box& box = *box_;
    QLineEdit* widget = box.widget();
    State state;
    state.text = box.text();
    state.caret = box.cursorPosition();
    state.selection = box.hasSelectedText();
    state.selection_start = box.selectionStart();
    state.selected = box.selectedText();
    state.undo = box.isUndoAvailable();
    state.redo = box.isRedoAvailable();
    state.clipboard = QApplication::clipboard()->text();
    // std::exchange empties the logs, so each state holds only what happened since the previous
    // capture.
    state.signals_seen = std::exchange(signals_, {});
    state.window_seen = std::exchange(window_.seen, {});

    // The menu is built fresh and destroyed when capture returns. Each non-separator entry is
    // recorded by object name, text and whether it is enabled.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        state.menu += action->objectName() + u' ' + action->text() +
                      (action->isEnabled() ? u" on; "_s : u" off; "_s);
    }

    const auto query = [widget](Qt::InputMethodQuery property) {
        return widget->inputMethodQuery(property);
    };
    const QRect rect = query(Qt::ImCursorRectangle).toRect();
    const QRect anchor_rect = query(Qt::ImAnchorRectangle).toRect();
    state.input_method = QStringLiteral(
                             "cursor rectangle %1,%2 %3x%4, anchor rectangle %5,%6 %7x%8, "
                             "selection '%9', read-only %10, enabled %11, maximum %12")
                             .arg(rect.x())
                             .arg(rect.y())
                             .arg(rect.width())
                             .arg(rect.height())
                             .arg(anchor_rect.x())
                             .arg(anchor_rect.y())
                             .arg(anchor_rect.width())
                             .arg(anchor_rect.height())
                             .arg(query(Qt::ImCurrentSelection).toString())
                             .arg(query(Qt::ImReadOnly).toBool())
                             .arg(query(Qt::ImEnabled).toBool())
                             .arg(query(Qt::ImMaximumTextLength).toInt());
    state.surrounding = query(Qt::ImSurroundingText).toString();
    state.surrounding_caret = query(Qt::ImCursorPosition).toInt();
    state.surrounding_anchor = query(Qt::ImAnchorPosition).toInt();
    state.before_caret = query(Qt::ImTextBeforeCursor).toString();
    state.after_caret = query(Qt::ImTextAfterCursor).toString();

    // The box's own picture, which expect_same_as_qlineedit compares and saves.
    state.pixels = widget->grab().toImage();
    return state;
}

Step key(QKeyCombination keys) {
    // The label is the key sequence's text, for example "Ctrl+Z".
    return {QKeySequence(keys).toString(), [keys](Stage& stage) {
                QTest::keyClick(focused(stage), keys.key(), keys.keyboardModifiers());
            }};
}

Step type(const QString& text) {
    return {u"type '"_s + text + u'\'', [text](Stage& stage) {
                for (const QChar c : text) {
                    // toLatin1() is 0 for characters outside Latin-1. Those are sent as
                    // Key_unknown key events that carry the character as their text.
                    if (c.toLatin1() != 0) {
                        QTest::keyClick(focused(stage), c.toLatin1());
                    } else {
                        QTest::sendKeyEvent(QTest::Click, focused(stage), Qt::Key_unknown,
                                            QString(c), Qt::NoModifier);
                    }
                }
            }};
}

Step click(Across x, Qt::KeyboardModifiers modifiers) {
    // Labels read "click at 4/8" or "shift-click at 3/8".
    return {(modifiers & Qt::ShiftModifier ? u"shift-click at "_s : u"click at "_s) + name(x),
            [x, modifiers](Stage& stage) {
                QTest::mouseClick(stage.box().widget(), Qt::LeftButton, modifiers, point(stage, x));
            }};
}

Step drag(Across from, Across to) {
    return {u"drag from "_s + name(from) + u" to "_s + name(to), [from, to](Stage& stage) {
                QLineEdit* widget = stage.box().widget();
                const QPoint start = point(stage, from);
                const QPoint end = point(stage, to);
                QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
                // The move through the midpoint gives the box a motion between press and release.
                QTest::mouseMove(widget, (start + end) / 2);
                QTest::mouseMove(widget, end);
                QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, end);
            }};
}

Step double_click(Across x) {
    return {u"double-click at "_s + name(x), [x](Stage& stage) {
                QTest::mouseDClick(stage.box().widget(), Qt::LeftButton, Qt::NoModifier,
                                   point(stage, x));
            }};
}

Step triple_click(Across x) {
    return {u"triple-click at "_s + name(x), [x](Stage& stage) {
                QLineEdit* widget = stage.box().widget();
                // A double-click followed at once by a click at the same point makes the third
                // click.
                QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point(stage, x));
                QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point(stage, x));
            }};
}

Step click_other() {
    return {u"click on the other control"_s,
            [](Stage& stage) { QTest::mouseClick(&stage.other(), Qt::LeftButton); }};
}

Step menu(const QString& entry) {
    return {u"menu "_s + entry, [entry](Stage& stage) {
                // Every action whose object name equals entry is triggered; if none matches, the
                // step does nothing.
                const std::unique_ptr<QMenu> menu(stage.box().createStandardContextMenu());
                for (QAction* action : menu->actions()) {
                    if (action->objectName() == entry) action->trigger();
                }
            }};
}

Step select(int start, int length) {
    return {QStringLiteral("setSelection(%1, %2)").arg(start).arg(length),
            [start, length](Stage& stage) { stage.box().setSelection(start, length); }};
}

Step caret(int at) {
    return {QStringLiteral("setCursorPosition(%1)").arg(at),
            [at](Stage& stage) { stage.box().setCursorPosition(at); }};
}

Step read_only(bool on) {
    return {on ? u"read-only"_s : u"editable"_s,
            [on](Stage& stage) { stage.box().widget()->setReadOnly(on); }};
}

Step commit(const QString& text, int from, int length) {
    return {QStringLiteral("input method commits '%1' (%2, %3)").arg(text).arg(from).arg(length),
            [text, from, length](Stage& stage) {
                // The replacement range is counted from the caret: commit("码", -2, 2) replaces the
                // two characters before it.
                QInputMethodEvent event;
                event.setCommitString(text, from, length);
                QApplication::sendEvent(stage.box().widget(), &event);
            }};
}

Step preedit(const QString& text, int caret) {
    return {QStringLiteral("input method composes '%1', caret %2").arg(text).arg(caret),
            [text, caret](Stage& stage) {
                // The whole composed text is underlined, and the input method's caret is placed at
                // caret with length 1, so it is drawn.
                QTextCharFormat underlined;
                underlined.setFontUnderline(true);
                const QList<QInputMethodEvent::Attribute> attributes{
                    {QInputMethodEvent::TextFormat, 0, static_cast<int>(text.size()), underlined},
                    {QInputMethodEvent::Cursor, caret, 1, QVariant()}};
                QInputMethodEvent event(text, attributes);
                QApplication::sendEvent(stage.box().widget(), &event);
            }};
}

void expect_same_as_qlineedit(const Look& look, const Script& script, const MakeBox& make) {
    std::vector<State> expected;
    // QLineEdit runs first; if it fails to show, nothing is compared.
    run(look, script, line_edit(), expected);
    if (QTest::currentTestFailed()) return;
    std::vector<State> got;
    run(look, script, make, got);
    if (QTest::currentTestFailed()) return;
    // Both runs must capture the same number of states, which is the number of steps plus one.
    QCOMPARE(got.size(), expected.size());
    // QLineEdit's paints follow the steps, so that comparing them compares something.
    QVERIFY(
        std::adjacent_find(expected.begin(), expected.end(), [](const State& a, const State& b) {
            // adjacent_find with inequality finds the first pair of differing paints; if every
            // paint is the same, the check fails.
            return a.pixels != b.pixels;
        }) != expected.end());
    // QFAIL returns from this function, so only the first differing state is reported and saved.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QStringList found = differences(expected[i], got[i]);
        if (found.isEmpty()) continue;
        // State i follows step i - 1, whose label names it; state 0 is the start.
        const QString step =
            i == 0 ? u"the start"_s
                   : QStringLiteral("step %1 (%2)").arg(i).arg(script.steps[i - 1].label);
        // For example, script "the mouse" in look "13 px, 180x20" at state 3 gives
        // edit-box-the-mouse-13-px--180x20-3 in the temporary folder.
        const QString saved = file_name(QStringLiteral("%1 %2 %3")
                                            .arg(QLatin1StringView(script.name),
                                                 QLatin1StringView(look.name), QString::number(i)));
        expected[i].pixels.save(saved + u"-qlineedit.png"_s);
        got[i].pixels.save(saved + u"-box.png"_s);
        QFAIL(qPrintable(step + u": "_s + found.join(u"; "_s) + u" (paints in "_s + saved +
                         u"-*.png)"_s));
    }
}
}  // namespace qp::qt_test
