// The stage on which tests/linux/edit_box_test.cpp holds the edit box against QLineEdit: a box
// of either kind alone in its window, the steps a user (or the program, or an input method)
// takes in it, everything they see of it after a step, and the run of a script of steps through
// both kinds, compared state by state.
#pragma once

#include <QImage>
#include <QKeyCombination>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace qp::qt_test {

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

using MakeBox = std::function<std::unique_ptr<Box>(QWidget* parent)>;

MakeBox line_edit();
// The edit box, holding back a text of long_text characters or more (EditBox::set_long_text).
MakeBox edit_box(int long_text);

// A box's window. It notes the keys that reach it past the box, and its shortcuts that fire:
// the program's windows close on Escape, and a box leaves to them the keys that QLineEdit
// leaves, and claims the ones it claims, so that a shortcut never takes an editing key.
class BoxWindow final : public QWidget {
  public:
    BoxWindow();
    QStringList seen;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The font and size of a box.
struct Look {
    const char* name;
    int font_height;
    QSize size;
};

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
    Stage(const Look& look, const MakeBox& make);

    Box& box() { return *box_; }
    QWidget& window() { return window_; }
    QPushButton& other() { return *other_; }

    // Shows the window with the focus in the box, as the window's first control takes it, or
    // in the other control, the box never having had it.
    bool show(bool focused = true);
    State capture();

  private:
    QStringList signals_;  // first, so that it outlives the box, which signals as it goes
    BoxWindow window_;
    QPushButton* other_ = nullptr;
    std::unique_ptr<Box> box_;
};

struct Step {
    QString label;
    std::function<void(Stage&)> act;
};

Step key(QKeyCombination keys);
// Typed key by key; letters outside Latin-1 as keys that carry their text.
Step type(const QString& text);

// A place across the box, in eighths of its width and pixels from there, halfway down.
struct Across {
    int eighths;
    int pixels = 0;
};

Step click(Across x, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
Step drag(Across from, Across to);
Step double_click(Across x);
// A third click right after a double-click, which selects the whole line.
Step triple_click(Across x);
// The focus to the window's button by a click, away from the box.
Step click_other();
// An entry of the box's context menu, by its object name ("edit-copy").
Step menu(const QString& entry);
Step select(int start, int length);
Step caret(int at);
Step read_only(bool on);
// What an input method sends: a commit string, replacing `length` characters from `from`
// relative to the caret.
Step commit(const QString& text, int from = 0, int length = 0);
// A text being composed, underlined, with the input method's caret in it.
Step preedit(const QString& text, int caret);

struct Script {
    const char* name;
    QString text;
    int caret;  // where the caret starts; -1 where setText leaves it, at the end
    std::vector<Step> steps;
    bool focused = true;  // whether the box starts with the focus
};

// Runs the script through QLineEdit and through the box that make makes, and fails at the first
// step after which the box differs from QLineEdit; both paints of that step go to the temporary
// folder.
void expect_same_as_qlineedit(const Look& look, const Script& script, const MakeBox& make);

}  // namespace qp::qt_test
