#include "host/qt/qt_ink_height.h"

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qtextengine_p.h>

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>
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
    // Signs that turn Qt's reordering of right-to-left text on, which splits a line's items
    // otherwise (some of them common punctuation, such as the Arabic question mark).
    if (c >= 0x590) {
        switch (QChar::direction(c)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                return false;
            default:
                break;
        }
    }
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

// The distinct characters of a text, and the scripts among them, or nothing where one of them
// is not measured alone.
struct Distinct {
    std::vector<char32_t> characters;
    std::vector<QChar::Script> scripts;
};

std::optional<Distinct> distinct_characters(const QString& text) {
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    Distinct distinct;
    std::vector<unsigned char> seen(0x10000);  // bytes rather than bits: one look a unit
    std::unordered_set<char32_t> seen_beyond;
    std::vector<bool> script_seen(QChar::ScriptCount);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (seen[unit]) continue;  // never set for a surrogate
        char32_t c = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            c = QChar::surrogateToUcs4(unit, units[++i]);
            if (!seen_beyond.insert(c).second) continue;
        } else if (!QChar::isSurrogate(unit)) {
            seen[unit] = 1;
        }
        if (!measured_alone(c)) return std::nullopt;
        distinct.characters.push_back(c);
        const QChar::Script script = QChar::script(c);
        if (!script_seen[script]) {
            script_seen[script] = true;
            distinct.scripts.push_back(script);
        }
    }
    return distinct;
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

// The fallback fonts that the glyphs of a font with fallbacks come from, each told once.
class FallbackFonts {
  public:
    explicit FallbackFonts(QFontEngine* engine) : engine_(engine), told_(1, true) {}

    // The glyph's fallback font the first time it comes up; nothing after, and nothing for the
    // font's own first font, which the font's metrics are.
    const QFontEngine* first_time(const Glyph& g) {
        const auto fallback = static_cast<std::size_t>(g.glyph >> 24);
        if (fallback < told_.size() && told_[fallback]) return nullptr;
        if (engine_->type() != QFontEngine::Multi) return nullptr;
        told_.resize(std::max(told_.size(), fallback + 1));
        told_[fallback] = true;
        return static_cast<QFontEngineMulti*>(engine_)->engine(static_cast<int>(fallback));
    }

  private:
    QFontEngine* engine_;
    std::vector<bool> told_;
};

// The heights of a line laid out in items, as the whole text's layout measures them.
struct ItemHeights {
    int ink = 0;
    QFixed ascent;
    QFixed descent;
    QFixed leading;
};

ItemHeights measure_items(const QString& text, const QFont& font) {
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();

    // The text in the same items (runs of one script) as QFontMetrics and QTextLayout split it
    // into.
    QStackTextEngine engine(text, font);
    engine.itemize();
    const QScriptItemArray& items = engine.layoutData->items;
    std::unordered_map<QFontEngine*, Glyphs> glyphs_of;
    QFixed height = 0;
    ItemHeights line;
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
        QFontEngine* const font_engine = engine.fontEngine(item);
        Glyphs& glyphs = glyphs_of.try_emplace(font_engine, font_engine).first->second;
        item_ascent = item_descent = item_leading = 0;
        take_font(font_engine);
        // The fallback fonts that the item's characters, as the layout shows them, come from.
        FallbackFonts fallbacks(font_engine);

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
            if (const QFontEngine* fallback =
                    fallbacks.first_time(c < 0x20 ? glyphs.of(u' ') : g)) {
                take_font(fallback);
            }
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
        line.ascent = qMax(line.ascent, item_ascent);
        line.descent = qMax(line.descent, item_descent);
        tallest_leading_line = qMax(tallest_leading_line, item_ascent + item_leading);
    }
    line.ink = height.round().toInt();
    line.leading = tallest_leading_line - line.ascent;
    return line;
}

// The heights from the fonts alone, without the text's items, where that tells them exactly:
// each distinct character is looked up in the font of each script of the text, since an item
// takes the script of its letters. When every font a glyph may come from has the same ascent,
// descent and leading, the line has them; and when no such glyph nor font reaches beyond the
// font's height, no item's ink does.
std::optional<LineHeights> measure_fonts(const Distinct& distinct, const QFont& font) {
    const int font_height = QFontMetrics(font).height();
    std::optional<std::array<QFixed, 3>> metrics;
    const auto take_font = [&metrics](const QFontEngine* engine) {
        const std::array<QFixed, 3> these{engine->ascent(), engine->descent(), engine->leading()};
        if (!metrics) metrics = these;
        return *metrics == these;
    };
    QFixed top = 0;
    QFixed bottom = 0;
    std::vector<QChar::Script> scripts = distinct.scripts;
    if (std::find(scripts.begin(), scripts.end(), QChar::Script_Common) == scripts.end()) {
        scripts.push_back(QChar::Script_Common);
    }
    for (const QChar::Script script : scripts) {
        QFontEngine* const engine = QFontPrivate::get(font)->engineForScript(script);
        if (!engine || !take_font(engine)) return std::nullopt;
        Glyphs glyphs(engine);
        FallbackFonts fallbacks(engine);
        for (const char32_t c : distinct.characters) {
            const Glyph& g = glyphs.of(c);
            // QLineEdit shows control characters as spaces.
            const QFontEngine* fallback = fallbacks.first_time(c < 0x20 ? glyphs.of(u' ') : g);
            if (fallback && !take_font(fallback)) return std::nullopt;
            // A run's box reaches from its highest top to its deepest bottom at most.
            const glyph_metrics_t box = glyphs.run_box(g.glyph, g.glyph);
            top = qMin(top, box.y);
            bottom = qMax(bottom, box.y + box.height);
        }
    }
    if ((bottom - top).round().toInt() > font_height || !metrics) return std::nullopt;
    return LineHeights{font_height, (*metrics)[0].toReal(), (*metrics)[1].toReal(),
                       (*metrics)[2].toReal()};
}

}  // namespace

std::optional<int> ink_height_by_characters(const QString& text, const QFont& font) {
    if (text.isEmpty() || !distinct_characters(text)) return std::nullopt;
    return measure_items(text, font).ink;
}

std::optional<LineHeights> line_heights_by_characters(const QString& text, const QFont& font) {
    if (text.isEmpty()) return std::nullopt;
    const std::optional<Distinct> distinct = distinct_characters(text);
    if (!distinct) return std::nullopt;
    if (std::optional<LineHeights> heights = measure_fonts(*distinct, font)) return heights;
    const ItemHeights items = measure_items(text, font);
    return LineHeights{std::max(items.ink, QFontMetrics(font).height()), items.ascent.toReal(),
                       items.descent.toReal(), items.leading.toReal()};
}

int ink_height(const QString& text, const QFont& font) {
    if (const std::optional<int> height = ink_height_by_characters(text, font)) return *height;
    return QFontMetrics(font).boundingRect(text).height();
}

}  // namespace qp
