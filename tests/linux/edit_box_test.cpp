// The edit box beside QLineEdit: two boxes of the same font, size and palette, each in a window
// of its own, driven by the same steps as a user drives them, hold the same text, caret,
// selection and undo, leave the same clipboard, signals and input method state, let the same
// keys through to their window, and show the same pixels after every step. A long text that the
// program writes is not laid out until the user reaches into the box.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTextCharFormat>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/qt/qt_edit_box.h"
#include "host/qt/qt_window.h"

using namespace Qt::Literals::StringLiterals;

namespace qp::qt_test {
namespace {

// A share message followed by Chinese text, as a user copies it.
QString share_message(int characters) {
    QString text = QStringLiteral("链接：https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2\n");
    const QString body = QStringLiteral(
        "复制这段内容后打开百度网盘手机App，操作更方便哦。 分享给你的文件，请查收。\n");
    while (text.size() < characters) text += body;
    return text;
}

QString repeated(const QString& piece, int characters) {
    QString text;
    while (text.size() < characters) text += piece;
    return text;
}

// Chinese with full-width punctuation only, whose glyphs all advance by whole pixels.
const QString kChinese =
    QStringLiteral("分享给你的文件，请查收。复制这段内容后打开网盘：操作更方便！");
// Latin letters that the font kerns pair by pair, and ligatures.
const QString kKerned = QStringLiteral("AVAWATToVaWaYo fi ffl");
const QString kOutsideBasicPlane = QStringLiteral("𝐀𝐁 a𝐀b 𝐁𝐀");
// One word wider than either box, then a tab, whose width depends on where it starts.
const QString kLongWord = QStringLiteral(
    "PneumonoultramicroscopicsilicovolcanoconiosisPneumonoultramicroscopicsilicovolcanoconiosis "
    "and\tmore");
// On the clipboard when a script starts: two lines and a tab, as copied from another program.
const QString kClipboard = QStringLiteral("剪贴板 ffl\t第二行\n第三行");

// The calls a test makes on a box, the same for both kinds but for the writing of a text, which
// the program does through EditBox::set_text.
class Box {
  public:
    explicit Box(QLineEdit* widget) : widget_(widget) {}
    virtual ~Box() = default;
    QLineEdit* widget() const { return widget_; }

    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
    virtual int cursorPosition() const = 0;
    virtual void setCursorPosition(int at) = 0;
    virtual bool hasSelectedText() const = 0;
    virtual QString selectedText() const = 0;
    virtual int selectionStart() const = 0;
    virtual void setSelection(int start, int length) = 0;
    virtual void selectAll() = 0;
    virtual void deselect() = 0;
    virtual bool isUndoAvailable() const = 0;
    virtual bool isRedoAvailable() const = 0;
    virtual QMenu* createStandardContextMenu() = 0;

  private:
    QLineEdit* widget_;
};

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

using MakeBox = std::function<std::unique_ptr<Box>(QWidget* parent)>;

MakeBox line_edit() {
    return
        [](QWidget* parent) { return std::make_unique<BoxOf<QLineEdit>>(new QLineEdit(parent)); };
}

MakeBox edit_box(int long_text) {
    return [long_text](QWidget* parent) {
        auto* box = new EditBox(parent);
        box->set_long_text(long_text);
        return std::make_unique<BoxOf<EditBox>>(box);
    };
}

// A box's window. It notes the keys that reach it past the box, and its shortcuts that fire:
// the program's windows close on Escape, and a box leaves to them the keys that QLineEdit
// leaves, and claims the ones it claims, so that a shortcut never takes an editing key.
class Window final : public QWidget {
  public:
    Window() {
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
    QStringList seen;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        seen << u"key "_s + QKeySequence(event->keyCombination()).toString();
    }
};

// The font and size of a box.
struct Look {
    const char* name;
    int font_height;
    QSize size;
};
const Look kLooks[] = {{"13 px, 180x20", 13, {180, 20}}, {"16 px, 528x25", 16, {528, 25}}};

// What a user, the program and an input method see of a box after a step.
struct State {
    QString text;
    int caret = 0;
    bool selection = false;
    int selection_start = 0;
    QString selected;
    bool undo = false;
    bool redo = false;
    QString clipboard;
    QStringList signals_seen;
    QStringList window_seen;  // keys and shortcuts that reached the window
    QString menu;             // the context menu's entries, and which are enabled
    QString input_method;     // the answers that do not depend on how much text is given
    // The text around the caret that an input method is given, with the caret and the anchor
    // in it, and the text just before and after the caret.
    QString surrounding;
    int surrounding_caret = 0;
    int surrounding_anchor = 0;
    QString before_caret;
    QString after_caret;
    QImage pixels;
};

// A box in its window, with a button to move the focus to.
class Stage {
  public:
    Stage(const Look& look, const MakeBox& make) {
        window_.resize(look.size.width() + 16, look.size.height() + 50);
        box_ = make(&window_);
        QLineEdit* widget = box_->widget();
        widget->setFont(control_font(look.font_height, QFont::Normal));
        widget->setMaxLength(INT_MAX);
        widget->setGeometry(8, 8, look.size.width(), look.size.height());
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Base, Qt::white);
        widget->setPalette(palette);
        // After the box, which comes first in the window's focus chain.
        other_ = new QPushButton(u"other"_s, &window_);
        other_->setGeometry(8, look.size.height() + 16, 60, 24);
        QObject::connect(widget, &QLineEdit::textChanged,
                         [this](const QString& text) { signals_ << u"textChanged "_s + text; });
        QObject::connect(widget, &QLineEdit::textEdited,
                         [this](const QString& text) { signals_ << u"textEdited "_s + text; });
        QObject::connect(widget, &QLineEdit::returnPressed,
                         [this] { signals_ << u"returnPressed"_s; });
        QObject::connect(widget, &QLineEdit::editingFinished,
                         [this] { signals_ << u"editingFinished"_s; });
    }

    Box& box() { return *box_; }
    QWidget& window() { return window_; }
    QPushButton& other() { return *other_; }

    // Shows the window with the focus in the box, as the window's first control takes it, or
    // in the other control, the box never having had it.
    bool show(bool focused = true) {
        if (!focused) other_->setFocus();
        window_.show();
        return QTest::qWaitForWindowActive(&window_) &&
               (focused ? static_cast<QWidget*>(box_->widget()) : other_)->hasFocus();
    }

    State capture() {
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
        state.signals_seen = std::exchange(signals_, {});
        state.window_seen = std::exchange(window_.seen, {});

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

        state.pixels = widget->grab().toImage();
        return state;
    }

  private:
    QStringList signals_;  // first, so that it outlives the box, which signals as it goes
    Window window_;
    QPushButton* other_ = nullptr;
    std::unique_ptr<Box> box_;
};

// What the keyboard reaches: the control with the focus.
QWidget* focused(Stage& stage) {
    QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget : &stage.window();
}

struct Step {
    QString label;
    std::function<void(Stage&)> act;
};

Step key(QKeyCombination keys) {
    return {QKeySequence(keys).toString(), [keys](Stage& stage) {
                QTest::keyClick(focused(stage), keys.key(), keys.keyboardModifiers());
            }};
}

// Typed key by key; letters outside Latin-1 as keys that carry their text.
Step type(const QString& text) {
    return {u"type '"_s + text + u'\'', [text](Stage& stage) {
                for (const QChar c : text) {
                    if (c.toLatin1() != 0) {
                        QTest::keyClick(focused(stage), c.toLatin1());
                    } else {
                        QTest::sendKeyEvent(QTest::Click, focused(stage), Qt::Key_unknown,
                                            QString(c), Qt::NoModifier);
                    }
                }
            }};
}

// A place across the box, in eighths of its width and pixels from there, halfway down.
struct Across {
    int eighths;
    int pixels = 0;
};

QPoint point(Stage& stage, Across x) {
    const QLineEdit* widget = stage.box().widget();
    return {widget->width() * x.eighths / 8 + x.pixels, widget->height() / 2};
}

QString name(Across x) {
    QString text = QStringLiteral("%1/8").arg(x.eighths);
    if (x.pixels != 0)
        text += (x.pixels > 0 ? u" +"_s : u" "_s) + QString::number(x.pixels) + u" px"_s;
    return text;
}

Step click(Across x, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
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

// A third click right after a double-click, which selects the whole line.
Step triple_click(Across x) {
    return {u"triple-click at "_s + name(x), [x](Stage& stage) {
                QLineEdit* widget = stage.box().widget();
                QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point(stage, x));
                QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point(stage, x));
            }};
}

// The focus to the window's button by a click, away from the box.
Step click_other() {
    return {u"click on the other control"_s,
            [](Stage& stage) { QTest::mouseClick(&stage.other(), Qt::LeftButton); }};
}

Step menu(const QString& entry) {
    return {u"menu "_s + entry, [entry](Stage& stage) {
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

// What an input method sends: a commit string, replacing `length` characters from `from`
// relative to the caret.
Step commit(const QString& text, int from = 0, int length = 0) {
    return {QStringLiteral("input method commits '%1' (%2, %3)").arg(text).arg(from).arg(length),
            [text, from, length](Stage& stage) {
                QInputMethodEvent event;
                event.setCommitString(text, from, length);
                QApplication::sendEvent(stage.box().widget(), &event);
            }};
}

// A text being composed, underlined, with the input method's caret in it.
Step preedit(const QString& text, int caret) {
    return {QStringLiteral("input method composes '%1', caret %2").arg(text).arg(caret),
            [text, caret](Stage& stage) {
                QTextCharFormat underlined;
                underlined.setFontUnderline(true);
                const QList<QInputMethodEvent::Attribute> attributes{
                    {QInputMethodEvent::TextFormat, 0, static_cast<int>(text.size()), underlined},
                    {QInputMethodEvent::Cursor, caret, 1, QVariant()}};
                QInputMethodEvent event(text, attributes);
                QApplication::sendEvent(stage.box().widget(), &event);
            }};
}

struct Script {
    const char* name;
    QString text;
    int caret;  // where the caret starts; -1 where setText leaves it, at the end
    std::vector<Step> steps;
    bool focused = true;  // whether the box starts with the focus
};

const std::vector<Script>& scripts() {
    using Qt::CTRL;
    using Qt::SHIFT;
    static const std::vector<Script> all{
        {"typing and deleting",
         QString(),
         -1,
         {type(u"AVAWA fi ffl"_s),    key(Qt::Key_Backspace),
          key(Qt::Key_Left),          key(Qt::Key_Left),
          key(Qt::Key_Delete),        key(Qt::Key_Home),
          key(Qt::Key_Delete),        key(CTRL | Qt::Key_Right),
          key(CTRL | Qt::Key_Right),  key(CTRL | Qt::Key_Backspace),
          key(CTRL | Qt::Key_Delete), key(Qt::Key_End),
          type(u"分享x"_s),           key(CTRL | Qt::Key_Backspace),
          key(CTRL | Qt::Key_Z),      key(CTRL | Qt::Key_Z),
          key(CTRL | Qt::Key_Z),      key(CTRL | SHIFT | Qt::Key_Z),
          key(CTRL | Qt::Key_Y),      key(CTRL | Qt::Key_Z),
          key(SHIFT | Qt::Key_Home),  type(u"x"_s),
          key(CTRL | Qt::Key_Z),      key(Qt::Key_Return),
          key(Qt::Key_Escape),        key(Qt::Key_Up),
          key(Qt::Key_PageDown),      key(Qt::Key_F5)}},
        {"keys in a text wider than the box, scrolled to its end and back",
         share_message(60),
         -1,
         {key(Qt::Key_Home),
          key(Qt::Key_End),
          key(Qt::Key_Home),
          key(Qt::Key_Right),
          key(Qt::Key_Right),
          key(CTRL | Qt::Key_Right),
          key(CTRL | Qt::Key_Right),
          key(CTRL | Qt::Key_Right),
          key(CTRL | Qt::Key_Left),
          key(SHIFT | Qt::Key_Right),
          key(CTRL | SHIFT | Qt::Key_Right),
          key(SHIFT | Qt::Key_End),
          key(SHIFT | Qt::Key_Left),
          key(SHIFT | Qt::Key_Home),
          key(CTRL | SHIFT | Qt::Key_Left),
          key(Qt::Key_Left),
          key(Qt::Key_Right),
          key(CTRL | Qt::Key_A),
          key(CTRL | Qt::Key_C),
          key(Qt::Key_End),
          key(CTRL | Qt::Key_V),
          key(CTRL | SHIFT | Qt::Key_Left),
          key(CTRL | Qt::Key_X),
          key(CTRL | Qt::Key_V),
          key(CTRL | Qt::Key_V),
          key(CTRL | Qt::Key_Z),
          key(CTRL | Qt::Key_End),
          key(CTRL | Qt::Key_Home),
          key(SHIFT | Qt::Key_End),
          key(Qt::Key_Delete),
          key(CTRL | Qt::Key_Z)}},
        {"the mouse",
         share_message(60),
         0,
         {click({1}), click({4}), click({7}), click({0, 3}), click({8, -3}),
          click({3}, Qt::ShiftModifier), click({1}, Qt::ShiftModifier), drag({7}, {1}),
          drag({1}, {8, 40}), drag({8, -2}, {0, -40}), key(Qt::Key_End), drag({6}, {2}),
          key(SHIFT | Qt::Key_Left), double_click({4}), click({2}), triple_click({5}), click({6}),
          double_click({1}), click({7}, Qt::ShiftModifier)}},
        {"letters outside the basic plane",
         kOutsideBasicPlane,
         -1,
         {key(Qt::Key_Left), key(Qt::Key_Left), key(SHIFT | Qt::Key_Left), key(Qt::Key_Right),
          key(Qt::Key_Backspace), key(Qt::Key_Delete), key(CTRL | Qt::Key_Z), key(Qt::Key_Home),
          key(SHIFT | Qt::Key_Right), key(CTRL | Qt::Key_C), click({1}), double_click({1}),
          key(Qt::Key_End), commit(u"𝐂"_s), key(CTRL | Qt::Key_V), click({0, 12}),
          key(CTRL | Qt::Key_Backspace)}},
        {"kerned Latin and ligatures",
         kKerned,
         3,
         {key(Qt::Key_Right), key(Qt::Key_Right), key(SHIFT | Qt::Key_Right), click({2}),
          click({5}, Qt::ShiftModifier), double_click({6}), type(u"Wa"_s), key(Qt::Key_End),
          key(CTRL | Qt::Key_Left), key(Qt::Key_Right), key(Qt::Key_Backspace),
          key(CTRL | Qt::Key_Z)}},
        {"a word longer than the box, and a tab",
         kLongWord,
         0,
         {key(CTRL | Qt::Key_Right), key(CTRL | Qt::Key_Right), key(CTRL | Qt::Key_Left),
          key(Qt::Key_End), key(Qt::Key_Home), key(CTRL | SHIFT | Qt::Key_Right), click({8, -2}),
          drag({2}, {8, 30}), double_click({4}), key(Qt::Key_End), key(Qt::Key_Left),
          key(SHIFT | Qt::Key_Left), key(SHIFT | Qt::Key_Left), key(CTRL | Qt::Key_Backspace),
          key(CTRL | Qt::Key_Backspace), type(u"x"_s), key(Qt::Key_Home),
          key(CTRL | Qt::Key_Delete)}},
        {"the context menu",
         share_message(60),
         0,
         {select(5, 12), menu(u"edit-copy"_s), menu(u"edit-cut"_s), caret(0), menu(u"edit-paste"_s),
          menu(u"edit-undo"_s), menu(u"edit-redo"_s), select(0, 3), menu(u"edit-delete"_s),
          menu(u"select-all"_s), menu(u"edit-copy"_s), key(Qt::Key_End), menu(u"edit-paste"_s),
          menu(u"edit-undo"_s), menu(u"edit-undo"_s), menu(u"edit-undo"_s)}},
        {"the focus",
         share_message(60),
         3,
         {key(Qt::Key_Tab), key(Qt::Key_Right), key(SHIFT | Qt::Key_End), click_other(),
          key(Qt::Key_Tab), key(Qt::Key_Tab), key(SHIFT | Qt::Key_Backtab), key(Qt::Key_Right),
          click_other(), click({4}), key(CTRL | Qt::Key_A), click_other(), click({2}), type(u"x"_s),
          click_other(), key(Qt::Key_Tab)},
         false},
        {"read-only",
         share_message(60),
         0,
         {read_only(true),
          type(u"xa"_s),
          key(Qt::Key_Backspace),
          key(Qt::Key_Delete),
          key(CTRL | Qt::Key_V),
          key(SHIFT | Qt::Key_End),
          key(CTRL | Qt::Key_X),
          key(CTRL | Qt::Key_C),
          key(CTRL | Qt::Key_Z),
          key(Qt::Key_Home),
          key(CTRL | Qt::Key_A),
          key(CTRL | Qt::Key_C),
          click({4}),
          drag({1}, {3}),
          menu(u"edit-copy"_s),
          double_click({6}),
          menu(u"select-all"_s),
          commit(u"中"_s),
          key(Qt::Key_Escape),
          read_only(false),
          type(u"x"_s)}},
        {"an input method",
         kChinese,
         -1,
         {preedit(u"zhong"_s, 5), preedit(u"中"_s, 1), commit(u"中文"_s), key(Qt::Key_Home),
          preedit(u"ni"_s, 2), preedit(u"你"_s, 0), commit(u"你"_s), preedit(u"x"_s, 1),
          preedit(QString(), 0), key(CTRL | Qt::Key_Z), key(Qt::Key_End), commit(u"码"_s, -2, 2),
          select(2, 3), commit(u"替"_s), select(2, 3), preedit(u"ti"_s, 2), commit(u"提"_s),
          preedit(u"zhong"_s, 3), click({1})}},
        {"an input method in a text wider than the box",
         share_message(60),
         -1,
         {preedit(u"tiqu"_s, 4), preedit(u"tiqu ma"_s, 7), commit(u"提取码"_s), key(Qt::Key_Home),
          preedit(u"a"_s, 1), commit(u"a"_s), key(CTRL | Qt::Key_Right), commit(u"X"_s, -1, 1)}},
    };
    return all;
}

// Steps near the start of a long text, which never move the caret far in one go.
std::vector<Step> near_the_start() {
    using Qt::CTRL;
    using Qt::SHIFT;
    return {key(Qt::Key_Right),
            key(Qt::Key_Right),
            key(Qt::Key_Right),
            key(CTRL | Qt::Key_Right),
            key(CTRL | SHIFT | Qt::Key_Right),
            click({4}),
            click({7}, Qt::ShiftModifier),
            drag({1}, {6}),
            double_click({3}),
            type(u"x"_s),
            key(Qt::Key_Backspace),
            preedit(u"zh"_s, 2),
            commit(u"中"_s),
            key(CTRL | Qt::Key_Z),
            key(Qt::Key_Home),
            click({0, 4}),
            key(SHIFT | Qt::Key_Right),
            click_other()};
}

// Just above the length from which a box holds its text itself, where QLineEdit is still quick
// enough to compare with. After a jump the box places glyphs from the caret, the fraction of a
// pixel of the whole line before it unknown: the text for jumps advances by whole pixels.
std::vector<Script> long_scripts() {
    using Qt::CTRL;
    using Qt::SHIFT;
    const int just_above = EditBox::kLongText + 1000;
    return {
        {"Chinese, jumps",
         repeated(kChinese, just_above),
         0,
         {key(Qt::Key_Right),
          caret(just_above / 2),
          key(Qt::Key_End),
          key(Qt::Key_Left),
          key(Qt::Key_Home),
          key(CTRL | Qt::Key_Right),
          select(3, 40),
          key(SHIFT | Qt::Key_End),
          click({4}),
          select(just_above - 20, 9),
          click({0, 4}),
          key(Qt::Key_End),
          drag({6}, {2}),
          key(Qt::Key_End),
          type(u"分享"_s),
          key(Qt::Key_Backspace),
          preedit(u"zhong"_s, 5),
          commit(u"中"_s),
          key(CTRL | Qt::Key_Z),
          key(CTRL | SHIFT | Qt::Key_Home),
          click_other(),
          key(Qt::Key_Tab),
          key(Qt::Key_Left),
          key(CTRL | Qt::Key_End),
          key(Qt::Key_Escape)}},
        {"share message, near the start", share_message(just_above), 0, near_the_start()},
        {"kerned Latin, ligatures, outside the basic plane, near the start",
         repeated(kKerned + u" 𝐀𝐁 "_s, just_above), 0, near_the_start()},
        {"Chinese, read-only",
         repeated(kChinese, just_above),
         0,
         {read_only(true), click({3}), key(Qt::Key_End), key(SHIFT | Qt::Key_Home),
          key(CTRL | Qt::Key_C), type(u"x"_s), click_other()}},
        // Boxes that the user has not been in yet, reached in by a click, by Tab (which selects
        // all, the caret at the end) and through the context menu.
        {"share message, without the focus, then a click",
         share_message(just_above),
         0,
         {click({3}), key(Qt::Key_Right), key(SHIFT | Qt::Key_Right), click_other(), click({1})},
         false},
        {"Chinese, without the focus, then Tab",
         repeated(kChinese, just_above),
         0,
         {key(Qt::Key_Tab), key(Qt::Key_Left), key(Qt::Key_Home), click_other(), key(Qt::Key_Tab)},
         false},
        {"Chinese, without the focus, then the context menu",
         repeated(kChinese, just_above),
         0,
         {menu(u"select-all"_s), menu(u"edit-copy"_s), click({2}), menu(u"edit-cut"_s)},
         false},
    };
}

QString shortened(QString text) {
    return text.size() <= 60 ? text : text.left(60) + QStringLiteral("... (%1)").arg(text.size());
}

// How the box's state differs from QLineEdit's, field by field.
QStringList differences(const State& expected, const State& got) {
    QStringList found;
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
    if (!expected.before_caret.endsWith(got.before_caret)) {
        field("text before the caret", expected.before_caret, got.before_caret);
    }
    if (!expected.after_caret.startsWith(got.after_caret)) {
        field("text after the caret", expected.after_caret, got.after_caret);
    }
    if (expected.pixels != got.pixels) found << u"pixels"_s;
    return found;
}

// The states after the start and after each step.
void run(const Look& look, const Script& script, const MakeBox& make, std::vector<State>& states) {
    QApplication::clipboard()->setText(kClipboard);
    Stage stage(look, make);
    stage.box().setText(script.text);
    if (script.caret >= 0) stage.box().setCursorPosition(script.caret);
    QVERIFY(stage.show(script.focused));
    states.push_back(stage.capture());
    for (const Step& step : script.steps) {
        step.act(stage);
        states.push_back(stage.capture());
    }
}

QString file_name(QString name) {
    for (QChar& c : name) {
        if (!c.isLetterOrNumber()) c = u'-';
    }
    return QDir::temp().filePath(u"edit-box-"_s + name);
}

// The first step after which the box differs from QLineEdit; both paints of that step go to
// the temporary folder.
void expect_same_as_qlineedit(const Look& look, const Script& script, const MakeBox& make) {
    std::vector<State> expected;
    run(look, script, line_edit(), expected);
    if (QTest::currentTestFailed()) return;
    std::vector<State> got;
    run(look, script, make, got);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(got.size(), expected.size());
    // QLineEdit's paints follow the steps, so that comparing them compares something.
    QVERIFY(
        std::adjacent_find(expected.begin(), expected.end(), [](const State& a, const State& b) {
            return a.pixels != b.pixels;
        }) != expected.end());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QStringList found = differences(expected[i], got[i]);
        if (found.isEmpty()) continue;
        const QString step =
            i == 0 ? u"the start"_s
                   : QStringLiteral("step %1 (%2)").arg(i).arg(script.steps[i - 1].label);
        const QString saved = file_name(QStringLiteral("%1 %2 %3")
                                            .arg(QLatin1StringView(script.name),
                                                 QLatin1StringView(look.name), QString::number(i)));
        expected[i].pixels.save(saved + u"-qlineedit.png"_s);
        got[i].pixels.save(saved + u"-box.png"_s);
        QFAIL(qPrintable(step + u": "_s + found.join(u"; "_s) + u" (paints in "_s + saved +
                         u"-*.png)"_s));
    }
}

void add_rows(const std::vector<Script>& table) {
    QTest::addColumn<int>("script");
    QTest::addColumn<int>("look");
    for (std::size_t s = 0; s < table.size(); ++s) {
        for (std::size_t l = 0; l < std::size(kLooks); ++l) {
            QTest::addRow("%s, %s", table[s].name, kLooks[l].name)
                << static_cast<int>(s) << static_cast<int>(l);
        }
    }
}

}  // namespace

class EditBoxTest : public QObject {
    Q_OBJECT

  private:
    // One box alone in its window, for the tests that paint it both ways in turn.
    EditBox* box_ = nullptr;

    bool show_box() {
        box_ = new EditBox;
        box_->setFont(control_font(12, QFont::Normal));
        box_->setMaxLength(INT_MAX);
        box_->resize(180, 20);
        box_->show();
        if (!QTest::qWaitForWindowActive(box_)) return false;
        // Alone in its window, it took the focus.
        box_->clearFocus();
        return !box_->hasFocus();
    }
    QImage paint_with(int long_text) {
        box_->set_long_text(long_text);
        return box_->grab().toImage();
    }
    // The box drawn by each paint in turn, first by the one given: each starts from the
    // scrolling that the other left.
    void expect_same_pixels(const char* state, bool own_first) {
        const QImage first = paint_with(own_first ? EditBox::kLongText : INT_MAX);
        const QImage second = paint_with(own_first ? INT_MAX : EditBox::kLongText);
        QVERIFY2(first == second, state);
    }

  private slots:
    void initTestCase() {
        QApplication::setCursorFlashTime(0);  // the caret steadily shown
    }
    void cleanup() {
        delete box_;
        box_ = nullptr;
    }

    // Every text held by the box itself (long_text 0) against QLineEdit.
    void behaves_as_qlineedit_data() { add_rows(scripts()); }
    void behaves_as_qlineedit() {
        QFETCH(int, script);
        QFETCH(int, look);
        expect_same_as_qlineedit(kLooks[look], scripts()[static_cast<std::size_t>(script)],
                                 edit_box(0));
    }

    // The box as the program makes it, just above the length from which it holds a text.
    void behaves_as_qlineedit_with_a_long_text_data() {
        // The Chinese text's glyphs advance by whole pixels at both sizes, and by their sum.
        for (const Look& look : kLooks) {
            const QFontMetricsF metrics(control_font(look.font_height, QFont::Normal));
            qreal sum = 0;
            for (const QChar c : kChinese) {
                const qreal advance = metrics.horizontalAdvance(c);
                QCOMPARE(advance, std::round(advance));
                sum += advance;
            }
            QCOMPARE(metrics.horizontalAdvance(kChinese), sum);
        }
        add_rows(long_scripts());
    }
    void behaves_as_qlineedit_with_a_long_text() {
        QFETCH(int, script);
        QFETCH(int, look);
        expect_same_as_qlineedit(kLooks[look], long_scripts()[static_cast<std::size_t>(script)],
                                 edit_box(EditBox::kLongText));
    }

    // A text of millions of characters that the program writes is not laid out while the user
    // is elsewhere, however often it writes; the box shows its start as QLineEdit shows the same
    // start, and tells an input method the same.
    void never_lays_out_the_whole_text() {
        const QString text = share_message(4 * 1024 * 1024);
        const Look& look = kLooks[0];
        Stage box(look, edit_box(EditBox::kLongText));
        Stage start(look, line_edit());
        const auto write = [](const QString& written) {
            return Step{u"write "_s + QString::number(written.size()) + u" characters"_s,
                        [written](Stage& stage) {
                            stage.box().setText(written);
                            stage.box().setCursorPosition(0);
                        }};
        };
        // What the program does to a box while the user is elsewhere: no step lays it out.
        const std::vector<Step> steps{{u"nothing yet"_s, [](Stage&) {}},
                                      write(text + u"a"_s),
                                      write(u"short"_s),
                                      write(text),
                                      read_only(true),
                                      {u"a resize and back"_s,
                                       [](Stage& stage) {
                                           QLineEdit* widget = stage.box().widget();
                                           widget->resize(widget->size() + QSize(40, 0));
                                           widget->grab();
                                           widget->resize(widget->size() - QSize(40, 0));
                                       }},
                                      read_only(false)};
        box.box().setText(text);
        box.box().setCursorPosition(0);
        start.box().setText(text.left(1000));
        start.box().setCursorPosition(0);
        std::vector<State> box_states;
        QVERIFY(box.show(false));
        const QLineEdit* base = box.box().widget();
        for (const Step& step : steps) {
            step.act(box);
            box_states.push_back(box.capture());
            if (box.box().text().size() >= EditBox::kLongText) {
                QVERIFY2(base->displayText().isEmpty(),
                         qPrintable(u"laid out after "_s + step.label));
            }
        }
        QVERIFY(box.box().text() == text);
        QVERIFY(start.show(false));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The same start of the text, as far as the box shows it.
            if (steps[i].label.startsWith(u"write"_s)) {
                const QString written = box_states[i].text;
                start.box().setText(written.left(1000));
                start.box().setCursorPosition(0);
            } else {
                steps[i].act(start);
            }
            const State expected = start.capture();
            QVERIFY2(expected.pixels == box_states[i].pixels, qPrintable(steps[i].label));
            QCOMPARE(box_states[i].input_method, expected.input_method);
        }
    }

    // A long text that set_text writes is not laid out until the user reaches into the box;
    // meanwhile the box shows it as QLineEdit would: its start, no caret.
    void holds_back_a_long_text_data() {
        QTest::addColumn<QString>("text");
        const int just_above = EditBox::kLongText + 1000;
        QTest::newRow("share message") << share_message(just_above);
        // The line is placed by the tallest glyph's ink and font, wherever they are (A with a
        // circumflex and a dot below reaches higher and lower than the font's height in the same
        // font; the script g comes from a font with another leading).
        QTest::newRow("a taller glyph at the end") << share_message(just_above) + u"Ậ"_s;
        QTest::newRow("another font and a taller glyph at the end")
            << share_message(just_above) + u"ℊṨ"_s;
        QTest::newRow("kerned Latin, ligatures, outside the basic plane")
            << repeated(QStringLiteral("AVAWATToVaWaYo fi ffl 𝐀𝐁 "), just_above);
    }
    void holds_back_a_long_text() {
        QVERIFY(show_box());
        QFETCH(QString, text);
        // Two heights of the box, since the line is centred by a halving that rounds down.
        for (const int height : {20, 21}) {
            box_->resize(180, height);
            box_->set_long_text(EditBox::kLongText);
            box_->setText(QStringLiteral("an earlier text"));
            box_->set_text(text);
            box_->setCursorPosition(0);
            const QImage held_back = box_->grab().toImage();
            QCOMPARE(box_->displayText(), QString());  // nothing laid out, even by the paint
            QCOMPARE(box_->text(), text);

            // The same text laid out by QLineEdit and painted by it.
            box_->set_long_text(INT_MAX);
            box_->set_text(text);
            box_->setCursorPosition(0);
            QCOMPARE(box_->displayText().size(), text.size());
            QCOMPARE(box_->echoMode(), QLineEdit::Normal);
            QVERIFY(held_back == box_->grab().toImage());
        }
    }

    // Whatever the user does to the box, QLineEdit's own handling finds the text laid out.
    void lays_out_when_the_user_reaches_in_data() {
        QTest::addColumn<std::function<void(EditBox*)>>("reach");
        QTest::addColumn<QString>("expected_start");
        const QString start = share_message(EditBox::kLongText).left(5);
        QTest::newRow("a click") << std::function<void(EditBox*)>([](EditBox* box) {
            QTest::mouseClick(box, Qt::LeftButton, {}, {4, 10});
        }) << start;
        QTest::newRow("focus by Tab, which selects all")
            << std::function<void(EditBox*)>([](EditBox* box) {
                   box->setFocus(Qt::TabFocusReason);
                   QVERIFY(box->hasSelectedText());
               })
            << start;
        QTest::newRow("typing") << std::function<void(EditBox*)>([](EditBox* box) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_X);
        }) << u"x"_s + start.left(4);
        QTest::newRow("an input method") << std::function<void(EditBox*)>([](EditBox* box) {
            box->setFocus();
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("码"));
            QApplication::sendEvent(box, &commit);
        }) << u"码"_s + start.left(4);
        QTest::newRow("the caret moved by the program")
            << std::function<void(EditBox*)>([](EditBox* box) {
                   box->setCursorPosition(100);
                   box->grab();
               })
            << start;
    }
    void lays_out_when_the_user_reaches_in() {
        QVERIFY(show_box());
        QFETCH(std::function<void(EditBox*)>, reach);
        QFETCH(QString, expected_start);
        const QString text = share_message(EditBox::kLongText + 1000);
        box_->set_text(text);
        box_->setCursorPosition(0);
        box_->grab();
        QCOMPARE(box_->displayText(), QString());
        reach(box_);
        QCOMPARE(box_->echoMode(), QLineEdit::Normal);
        QCOMPARE(box_->text().left(5), expected_start);
        QCOMPARE(box_->displayText().size(), box_->text().size());
        expect_same_pixels("after the user reached in", true);
    }

    // Texts that QLineEdit lays out at once: short ones, and those whose height cannot be
    // measured by characters.
    void lays_out_other_texts_at_once() {
        QVERIFY(show_box());
        for (const QString& text : {share_message(EditBox::kLongText - 100),
                                    share_message(EditBox::kLongText) + u"e\u0301"_s,
                                    share_message(EditBox::kLongText) + QStringLiteral("مرحبا"),
                                    share_message(EditBox::kLongText) + QStringLiteral("؟")}) {
            box_->set_text(text);
            QCOMPARE(box_->displayText().size(), text.size());
            QCOMPARE(box_->echoMode(), QLineEdit::Normal);
        }
        // A box with the focus is the user's.
        box_->setFocus();
        box_->set_text(share_message(EditBox::kLongText + 100));
        QCOMPARE(box_->displayText().size(), box_->text().size());
        box_->clearFocus();
        // A box that hides its input keeps hiding it, whatever it is given.
        box_->setEchoMode(QLineEdit::Password);
        for (const QString& text :
             {share_message(EditBox::kLongText + 100), share_message(100), QString()}) {
            box_->set_text(text);
            QCOMPARE(box_->echoMode(), QLineEdit::Password);
            QCOMPARE(box_->text(), text);
        }
    }

    // Told how to show its input while it holds a text back, the box shows it so.
    void an_echo_mode_ends_the_hold() {
        QVERIFY(show_box());
        const QString text = share_message(EditBox::kLongText + 100);
        box_->set_text(text);
        box_->setCursorPosition(0);
        const QImage shown = box_->grab().toImage();
        QCOMPARE(box_->displayText(), QString());
        box_->setEchoMode(QLineEdit::Password);
        QVERIFY(box_->grab().toImage() != shown);  // masked
        QCOMPARE(box_->displayText().size(), text.size());
        QTest::mouseClick(box_, Qt::LeftButton, {}, {4, 10});
        QCOMPARE(box_->echoMode(), QLineEdit::Password);
    }

    // A screen reader reads the laid out text: no text is held back while one runs.
    void a_screen_reader_finds_the_text_laid_out() {
        QVERIFY(show_box());
        const QString text = share_message(EditBox::kLongText + 100);
        box_->set_text(text);
        QCOMPARE(box_->displayText(), QString());
        QAccessible::setActive(true);
        QCOMPARE(box_->displayText().size(), text.size());
        QCOMPARE(box_->echoMode(), QLineEdit::Normal);
        box_->set_text(text + u"a"_s);
        QCOMPARE(box_->displayText().size(), text.size() + 1);
        QAccessible::setActive(false);
        box_->set_text(text);
        QCOMPARE(box_->displayText(), QString());
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::EditBoxTest)
#include "edit_box_test.moc"
