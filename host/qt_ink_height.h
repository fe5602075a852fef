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

}  // namespace qp
