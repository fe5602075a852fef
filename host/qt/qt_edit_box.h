#pragma once

#include <QAccessible>
#include <QLineEdit>
#include <optional>

#include "host/qt/qt_ink_height.h"

namespace qp {

// A one-line edit box that stays quick with a very long text. QLineEdit measures and walks its
// whole text at every paint (every caret blink), which takes seconds at megabytes; from
// long_text characters on, this box lays out and draws only the part of the text around what
// it shows, with the same pixels, and keeps QLineEdit's own scrolling, so that mouse presses
// and input methods find the text where it is drawn. Shorter texts, and the states it does not
// draw itself (an input method composing, masks, hidden input, style sheets, text written right
// to left), are painted by QLineEdit.
//
// QLineEdit also shapes the whole of each new text as it takes it, for the caret's places. A long
// text written by set_text is held back from that until the user reaches into the box (focus, a
// key, a mouse press, an input method, a context menu, a drop), its caret leaves the start, or a
// screen reader starts: until then the box shows the start of the text from the line's heights
// measured by characters. A held-back text is for the program to write and read (text(), and the
// signals, are QLineEdit's own) and for the user to reach: echoMode() reads NoEcho, displayText()
// is empty, and QLineEdit's functions that work on the laid out text (moves by characters or words,
// undo, copy, cut) find none until then. Setting an echo mode ends the hold.
class EditBox final : public QLineEdit, private QAccessible::ActivationObserver {
  public:
    static constexpr int kLongText = 65536;

    explicit EditBox(QWidget* parent = nullptr);
    ~EditBox() override;

    // The length from which the box draws a window of its text itself, and holds back a text
    // that set_text writes.
    void set_long_text(int characters) { long_text_ = characters; }

    // Replaces the text as setText does, holding a long one back.
    void set_text(const QString& text);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void accessibilityActiveChanged(bool active) override;
    // Whether the box's settings let it draw a long text itself.
    bool draws_long_text() const;
    bool paints_itself() const;
    // The height of the whole text's ink as QLineEdit measures it, measured once per text.
    int text_height();
    // Gives a held-back text to QLineEdit to lay out.
    void lay_out();
    // Draws the part of a laid out text in view, on a line of the height given.
    void paint_in_view(QPainter& painter, const QRect& contents, int line_height);
    // Draws the start of a held-back text, as QLineEdit would draw it with the caret at the
    // start and no focus.
    void paint_held_back(QPainter& painter, const QRect& contents);

    int long_text_ = kLongText;
    int text_height_ = -1;
    std::optional<LineHeights> heights_;  // of a held-back text, measured once
    bool held_back_ = false;
    bool screen_reader_ = false;  // as the platform last told
};

}  // namespace qp
