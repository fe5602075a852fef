#pragma once

#include <QLineEdit>

namespace qp {

// A one-line edit box that stays quick to paint with a very long text. QLineEdit measures and
// walks its whole text at every paint (every caret blink), which takes seconds at megabytes;
// from long_text characters on, this box lays out and draws only the part of the text around
// what it shows, with the same pixels, and keeps QLineEdit's own scrolling, so that mouse
// presses and input methods find the text where it is drawn. Shorter texts, and the states it
// does not draw itself (an input method composing, masks, hidden input, style sheets, text
// written right to left), are painted by QLineEdit.
class EditBox final : public QLineEdit {
  public:
    static constexpr int kLongText = 65536;

    explicit EditBox(QWidget* parent = nullptr);

    // The length from which the box draws a window of its text itself.
    void set_long_text(int characters) { long_text_ = characters; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool paints_itself() const;
    // The height of the whole text's ink as QLineEdit measures it, measured once per text.
    int text_height();

    int long_text_ = kLongText;
    int text_height_ = -1;
};

}  // namespace qp
