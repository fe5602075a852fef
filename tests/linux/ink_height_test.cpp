// The height of a line's ink measured character by character: the same number as the whole
// text's measure by QFontMetrics, for the texts the boxes hold, in the fonts the boxes use.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "host/qt/qt_ink_height.h"
#include "host/qt/qt_window.h"

namespace qp::qt_test {
namespace {

QString repeated(const QString& piece, int characters) {
    QString text;
    while (text.size() < characters) text += piece;
    return text;
}

// The fonts of the edit boxes (13 and 16 pixels) and of the labels beside them.
QList<QFont> box_fonts() {
    return {control_font(13, QFont::Normal), control_font(16, QFont::Normal),
            control_font(12, QFont::Bold)};
}

int whole_text(const QString& text, const QFont& font) {
    return QFontMetrics(font).boundingRect(text).height();
}

// Joins of the characters' own boxes that look right but are not what Qt measures.
int union_of_characters(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (const char32_t c : text.toUcs4()) {
        const QRect box = metrics.boundingRect(QString::fromUcs4(&c, 1));
        top = std::min(top, box.top());
        bottom = std::max(bottom, box.bottom());
    }
    return bottom - top + 1;
}
int tallest_character(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    int height = 0;
    for (const char32_t c : text.toUcs4()) {
        height = std::max(height, metrics.boundingRect(QString::fromUcs4(&c, 1)).height());
    }
    return height;
}

// The height QLineEdit centres a text's line by (its ink's or the font's), and the ascent, descent
// and leading of the one line it lays the text out in, which shows control characters as spaces.

QString line_of(const QString& text, const QFont& font) {
    QString shown = text;
    for (QChar& c : shown) {
        if (c.unicode() < 0x20 && c != u'\t') c = u' ';
    }
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int height = std::max(whole_text(text, font), QFontMetrics(font).height());
    return u"%1 %2 %3 %4"_qs.arg(height).arg(line.ascent()).arg(line.descent()).arg(line.leading());
}
QString line_by_characters(const QString& text, const QFont& font) {
    const std::optional<LineHeights> line = line_heights_by_characters(text, font);
    return line ? u"%1 %2 %3 %4"_qs.arg(line->height)
                      .arg(line->ascent)
                      .arg(line->descent)
                      .arg(line->leading)
                : QString();
}

}  // namespace

class InkHeightTest : public QObject {
    Q_OBJECT

  private slots:
    void same_as_whole_text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("by_characters");
        const QString share = QStringLiteral(
            "链接：https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2\n"
            "复制这段内容后打开百度网盘手机App，操作更方便哦。\r\n");
        const std::pair<const char*, QString> measured[] = {
            {"share message", repeated(share, 70000)},
            {"kerned Latin, ligatures", QStringLiteral("AVAWATToVaWaYo fi ffl ffi ﬁ")},
            {"digits", QStringLiteral("0123456789 ０１２３")},
            {"full-width punctuation", QStringLiteral("【提取码】：「」《》，。！？")},
            {"outside the basic plane", QStringLiteral("𝐀𝐁 😀 𠀀𠀁 a𝐀中")},
            {"fallback fonts mixed", QStringLiteral("abc中文かなカナ한글ㄅㄆ1【】g")},
            {"tall and deep", QStringLiteral("Ǻ ɱ g j | 【】")},
            {"tall then deep", QStringLiteral("Ǻg")},
            {"deep then tall", QStringLiteral("gǺ")},
            {"tall Latin, then Han", QStringLiteral("Ǻ中")},
            {"Han, then tall Latin", QStringLiteral("中Ǻ")},
            {"tall mark of its own after deep", QStringLiteral("g⁀")},
            {"deep before a tall mark of its own", QStringLiteral("⁀g")},
            {"script small g after Han", QStringLiteral("中ℊ")},
            {"script small g before Han", QStringLiteral("ℊ中")},
            {"line breaks", QStringLiteral("Ǻ\nj\r\n中")},
            {"precomposed accents", QStringLiteral("āéǺÅ")},
        };
        for (const auto& [name, text] : measured) QTest::newRow(name) << text << true;
        const std::pair<const char*, QString> shaped[] = {
            {"combining acute", QStringLiteral("e\u0301Ǻ")},
            {"mark on Han", QStringLiteral("中\u0301\u0301")},
            {"Arabic", QStringLiteral("مرحبا")},
            {"Devanagari", QStringLiteral("नमस्ते")},
            {"Thai", QStringLiteral("สวัสดี")},
            {"zero width joiner", QStringLiteral("👨\u200d👩")},
            {"tab", QStringLiteral("a\tb")},
            {"conjoining jamo", QStringLiteral("\u1100\u1161\u11a8")},
            {"flag", QStringLiteral("🇨🇳")},
            {"skin tone", QStringLiteral("👍🏽")},
            {"lone surrogate", QString(QChar(0xd800)) + u'a'},
            // Common punctuation that turns the reordering of right-to-left text on.
            {"Arabic question mark", QStringLiteral("a؟b")},
        };
        for (const auto& [name, text] : shaped) QTest::newRow(name) << text << false;
    }
    void same_as_whole_text() {
        QFETCH(QString, text);
        QFETCH(bool, by_characters);
        for (const QFont& font : box_fonts()) {
            const std::optional<int> height = ink_height_by_characters(text, font);
            QCOMPARE(height.has_value(), by_characters);
            if (height) QCOMPARE(*height, whole_text(text, font));
            QCOMPARE(ink_height(text, font), whole_text(text, font));
            QCOMPARE(line_by_characters(text, font),
                     by_characters ? line_of(text, font) : QString());
        }
    }

    // The table tells Qt's join of the glyphs' boxes from the joins that look like it.
    void table_tells_joins_apart() {
        const QFont font = control_font(13, QFont::Normal);
        const QString texts[] = {u"g⁀"_qs, u"Ǻ中"_qs, u"Ǻg"_qs, u"中ℊ"_qs};
        const auto differs = [&](int (*join)(const QString&, const QFont&)) {
            return std::any_of(std::begin(texts), std::end(texts), [&](const QString& text) {
                return join(text, font) != whole_text(text, font);
            });
        };
        QVERIFY(differs(union_of_characters));
        QVERIFY(differs(tallest_character));
    }

    // Every character of the blocks that share messages and Chinese texts draw from, alone and
    // on either side of a tall and a deep neighbour of another font.
    void each_character() {
        const std::pair<char32_t, char32_t> blocks[] = {
            {0x20, 0x2af}, {0x2000, 0x22ff}, {0x3000, 0x30ff}, {0x4e00, 0x4f00}, {0xff00, 0xffef}};
        const QString neighbours[] = {u"中"_qs, u"Ǻ"_qs, u"g"_qs};
        for (const QFont& font : box_fonts()) {
            for (const auto& [first, last] : blocks) {
                for (char32_t c = first; c <= last; ++c) {
                    const QString character = QString::fromUcs4(&c, 1);
                    QStringList texts{character};
                    for (const QString& other : neighbours)
                        texts << character + other << other + character;
                    for (const QString& text : texts) {
                        const std::optional<int> height = ink_height_by_characters(text, font);
                        if (height && (*height != whole_text(text, font) ||
                                       line_by_characters(text, font) != line_of(text, font))) {
                            QFAIL(qPrintable(
                                u"U+%1 in \"%2\""_qs.arg(uint(c), 4, 16, QLatin1Char('0'))
                                    .arg(text)));
                        }
                    }
                }
            }
        }
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::InkHeightTest)
#include "ink_height_test.moc"
