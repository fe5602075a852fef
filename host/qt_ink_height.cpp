#include "host/qt_ink_height.h"

#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qtextengine_p.h>

#include <QFontMetrics>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qp {

namespace {

// Characters whose glyph shaping leaves where it is, vertically, and as it is.
bool measured_alone(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
    }
    if (c == u'\t' || c == QChar::ObjectReplacementCharacter) return false;
    // Letters that shaping joins into one glyph: conjoining jamo into syllables, pairs of
    // regional indicators into flags, emoji with a skin tone.
    if ((c >= 0x1100 && c <= 0x11ff) || (c >= 0xa960 && c <= 0xa97f) ||
        (c >= 0xd7b0 && c <= 0xd7ff) || (c >= 0x1f1e6 && c <= 0x1f1ff) ||
        (c >= 0x1f3fb && c <= 0x1f3ff)) {
        return false;
    }
    switch (QChar::script(c)) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo:
            return true;
        default:
            return false;
    }
}

bool all_measured_alone(const char16_t* units, qsizetype size) {
    std::vector<bool> seen(0x10000);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            if (!measured_alone(QChar::surrogateToUcs4(unit, units[++i]))) return false;
        } else if (!seen[unit]) {
            seen[unit] = true;
            if (!measured_alone(unit)) return false;
        }
    }
    return true;
}

struct Glyph {
    glyph_t glyph = 0;  // with the number of the fallback font in its high byte
    QFixed top;
    QFixed bottom;
    bool known = false;
};

// The glyphs of one font (with its fallbacks), looked up once per character.
class Glyphs {
  public:
    explicit Glyphs(QFontEngine* engine) : engine_(engine), basic_(0x10000) {}

    const Glyph& of(char32_t c) {
        Glyph& g = c < 0x10000 ? basic_[c] : others_[c];
        if (g.known) return g;
        const QString character = QString::fromUcs4(&c, 1);
        QGlyphLayoutArray<2> layout;
        int count = 2;
        engine_->stringToCMap(character.constData(), static_cast<int>(character.size()), &layout,
                              &count, QFontEngine::GlyphIndicesOnly);
        g.glyph = layout.glyphs[0];
        const glyph_metrics_t box = engine_->boundingBox(g.glyph);
        g.top = box.y;
        g.bottom = box.y + box.height;
        g.known = true;
        return g;
    }

    // The box of a run of glyphs of one font, measured by the font itself from the run's
    // highest and deepest glyph (the font's box is that of its ascent and descent at least).
    glyph_metrics_t run_box(glyph_t highest, glyph_t deepest) {
        const auto key = std::make_pair(highest, deepest);
        if (const auto found = runs_.find(key); found != runs_.end()) return found->second;
        QGlyphLayoutArray<2> layout;
        layout.glyphs[0] = highest;
        layout.glyphs[1] = deepest;
        // Glyphs without an advance are left out of the box.
        layout.advances[0] = layout.advances[1] = 1;
        layout.numGlyphs = 2;
        return runs_.emplace(key, engine_->boundingBox(layout)).first->second;
    }

  private:
    QFontEngine* engine_;
    std::vector<Glyph> basic_;
    std::unordered_map<char32_t, Glyph> others_;
    std::map<std::pair<glyph_t, glyph_t>, glyph_metrics_t> runs_;
};

}  // namespace

bool heights_measured_by_characters(const QString& text) {
    return !text.isEmpty() &&
           all_measured_alone(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
}

std::optional<LineHeights> line_heights_by_characters(const QString& text, const QFont& font) {
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    if (size == 0 || !all_measured_alone(units, size)) return std::nullopt;

    // The text in the same items (runs of one script) as QFontMetrics and QTextLayout split it
    // into.
    QStackTextEngine engine(text, font);
    engine.itemize();
    const QScriptItemArray& items = engine.layoutData->items;
    std::unordered_map<QFontEngine*, Glyphs> glyphs_of;
    QFixed height = 0;
    LineHeights line;
    QFixed ascent;
    QFixed descent;
    // The greatest of the items' ascents with their leadings; each item takes the greatest
    // ascent, descent and leading of the fonts its glyphs come from.
    QFixed tallest_leading_line;
    QFixed item_ascent;
    QFixed item_descent;
    QFixed item_leading;
    const auto take_font = [&](const QFontEngine* font_engine) {
        item_ascent = qMax(item_ascent, font_engine->ascent());
        item_descent = qMax(item_descent, font_engine->descent());
        item_leading = qMax(item_leading, font_engine->leading());
    };
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QScriptItem& item = items.at(i);
        if (item.analysis.flags != QScriptAnalysis::None) return std::nullopt;
        QFontEngine* const font_engine = engine.fontEngine(item);
        Glyphs& glyphs = glyphs_of.try_emplace(font_engine, font_engine).first->second;
        item_ascent = item_descent = item_leading = 0;
        take_font(font_engine);
        // The fallback fonts that the item's characters, as the layout shows them, come from.
        std::vector<bool> fallback_taken;
        const auto take_fallback = [&](const Glyph& g) {
            const auto fallback = static_cast<std::size_t>(g.glyph >> 24);
            if (fallback == 0 || font_engine->type() != QFontEngine::Multi) return;
            if (fallback_taken.size() <= fallback) fallback_taken.resize(fallback + 1);
            if (fallback_taken[fallback]) return;
            fallback_taken[fallback] = true;
            take_font(
                static_cast<QFontEngineMulti*>(font_engine)->engine(static_cast<int>(fallback)));
        };

        // The boxes of the item's runs of one font joined as the font with fallbacks joins
        // them: not quite their union, since the height kept is measured from the new top.
        glyph_metrics_t box;
        const auto join = [&box](const glyph_metrics_t& run) {
            box.y = qMin(box.y, run.y);
            box.height = qMax(box.height + box.y, run.height + run.y) - qMin(box.y, run.y);
        };
        const qsizetype end = i + 1 < items.size() ? items.at(i + 1).position : size;
        int run_font = -1;
        const Glyph* highest = nullptr;
        const Glyph* deepest = nullptr;
        for (qsizetype k = item.position; k < end; ++k) {
            char32_t c = units[k];
            if (QChar::isHighSurrogate(c) && k + 1 < end) c = QChar::surrogateToUcs4(c, units[++k]);
            const Glyph& g = glyphs.of(c);
            // QLineEdit shows control characters as spaces.
            take_fallback(c < 0x20 ? glyphs.of(u' ') : g);
            const int glyph_font = static_cast<int>(g.glyph >> 24);
            if (glyph_font != run_font) {
                if (highest) join(glyphs.run_box(highest->glyph, deepest->glyph));
                run_font = glyph_font;
                highest = deepest = &g;
            } else {
                if (g.top < highest->top) highest = &g;
                if (g.bottom > deepest->bottom) deepest = &g;
            }
        }
        join(glyphs.run_box(highest->glyph, deepest->glyph));
        // Items are joined by the tallest of them, wherever it stands.
        height = qMax(height, box.height);
        ascent = qMax(ascent, item_ascent);
        descent = qMax(descent, item_descent);
        tallest_leading_line = qMax(tallest_leading_line, item_ascent + item_leading);
    }
    line.ink = height.round().toInt();
    line.ascent = ascent.toReal();
    line.descent = descent.toReal();
    line.leading = (tallest_leading_line - ascent).toReal();
    return line;
}

std::optional<int> ink_height_by_characters(const QString& text, const QFont& font) {
    if (const std::optional<LineHeights> line = line_heights_by_characters(text, font)) {
        return line->ink;
    }
    return std::nullopt;
}

int ink_height(const QString& text, const QFont& font) {
    if (const std::optional<int> height = ink_height_by_characters(text, font)) return *height;
    return QFontMetrics(font).boundingRect(text).height();
}

}  // namespace qp
