#pragma once

#include <QObject>
#include <optional>

#include "text/ansi_text.h"

namespace qp {

// The clipboard's plain text, read from the desktop's clipboard through Qt. A read of another
// program's clipboard moves the whole text across and converts it, which for megabytes costs
// far more than the click's own work: the text is read once per click and change of the
// clipboard, and a click's further reads are answered from that.
class QtClipboard {
  public:
    QtClipboard();
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    // A new click starts: the next read goes to the desktop's clipboard again, since another
    // program may have put something there since the last click.
    void start_click() { read_.reset(); }

    // The clipboard's text; empty when it holds none, or when its owner does not answer within
    // Qt's bounded wait.
    AnsiText text();
    // Replaces the clipboard's content; the next read takes it from the clipboard again.
    bool set_text(const AnsiText& text);

  private:
    std::optional<AnsiText> read_;  // what this click read, until the clipboard changes
    QObject watch_;                 // holds the connection to Qt's news of a change
};

}  // namespace qp
