#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace qp {

// The height of a line's ink as QFontMetrics(font).boundingRect(text).height() measures it,
// which shapes the whole text (about a second for 8 million characters). For texts of letters
// that shaping places side by side, the same number comes from measuring each distinct
// character once.
int ink_height(const QString& text, const QFont& font);

// That measure by characters, or nothing for a text in which shaping may move glyphs up or down
// (combining marks, joiners, scripts that shape their letters into one another, tabs).
std::optional<int> ink_height_by_characters(const QString& text, const QFont& font);

// What QLineEdit measures of the height of a whole text's line: the height it centres the line
// by (its ink's, as above, or the font's if that is taller), and the line's ascent, descent and
// leading, those of the tallest fonts its glyphs come from (in pixels, as the layout's
// fixed-point numbers give them).
struct LineHeights {
    int height = 0;
    qreal ascent = 0;
    qreal descent = 0;
    qreal leading = 0;
};

// Those measures by characters, for the text that QLineEdit lays out (control characters shown
// as spaces), or nothing where the ink cannot be measured so.
std::optional<LineHeights> line_heights_by_characters(const QString& text, const QFont& font);

}  // namespace qp
