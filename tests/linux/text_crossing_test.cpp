// Texts crossing between code page 936 and Qt: the one conversion, and the clipboard that it
// serves.
#include <iconv.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "host/qt/qt_host.h"
#include "host/qt/qt_text.h"
#include "tests/support/text_crossing_cases.h"

namespace qp::qt_test {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray bytes_of(const AnsiText& text) {
    return QByteArray(text.bytes().data(), static_cast<qsizetype>(text.bytes().size()));
}

AnsiText ansi_of(const QByteArray& bytes) {
    return AnsiText::from_bytes(std::string_view(bytes.constData(), bytes.size()));
}

template <std::size_t N>
void add_rows(const crossing_cases::Case (&cases)[N]) {
    QTest::addColumn<QByteArray>("bytes");  // code page 936
    QTest::addColumn<QString>("text");
    for (const crossing_cases::Case& c : cases) {
        QTest::newRow(c.name) << QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size()))
                              << QString::fromStdU16String(c.text);
    }
}

// glibc's iconv run over a whole text at once, each character that it cannot convert replaced
// by `substitute` (a pair in code page 936 when it begins with a byte above 0x80, a whole
// UTF-8 sequence): the conversion as a stream, which the program's look-ups must match.
QByteArray iconv_stream(const char* to, const char* from, const QByteArray& input,
                        const QByteArray& substitute) {
    const iconv_t descriptor = iconv_open(to, from);
    if (descriptor == reinterpret_cast<iconv_t>(-1)) return "iconv_open failed";
    QByteArray output;
    char buffer[4096];
    char* in = const_cast<char*>(input.constData());
    std::size_t in_left = static_cast<std::size_t>(input.size());
    while (in_left > 0) {
        char* out = buffer;
        std::size_t out_left = sizeof buffer;
        const std::size_t result = iconv(descriptor, &in, &in_left, &out, &out_left);
        output.append(buffer, out - buffer);
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        const auto lead = static_cast<unsigned char>(*in);
        std::size_t skip = lead > 0x80 ? 2 : 1;
        if (std::strcmp(from, "UTF-8") == 0) skip = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        in += skip;
        in_left -= skip;
        output += substitute;
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(descriptor);
    return output;
}

}  // namespace

class TextCrossingTest : public QObject {
    Q_OBJECT

  private slots:
    void textsCrossBothWays_data() { add_rows(crossing_cases::kBothWays); }
    void textsCrossBothWays() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(to_qt_text(ansi_of(bytes)), text);
        QCOMPARE(bytes_of(from_qt_text(text)), bytes);
    }

    void bytesThatAreNoCharacterShowAsReplacementCharacters_data() {
        add_rows(crossing_cases::kToUnicode);
    }
    void bytesThatAreNoCharacterShowAsReplacementCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(to_qt_text(ansi_of(bytes)), text);
    }

    void charactersThatCodePage936CannotHoldCrossByTheRule_data() {
        add_rows(crossing_cases::kToCodePage);
    }
    void charactersThatCodePage936CannotHoldCrossByTheRule() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(bytes_of(from_qt_text(text)), bytes);
    }

    // Every character of code page 936 in one text, and every unit of the basic plane that the
    // rule leaves to the table in another, against glibc's iconv converting each text whole.
    void everyCharacterCrossesAsGlibcsTableHasIt() {
        QByteArray code_page;
        for (int byte = 1; byte <= 0x80; ++byte) code_page += static_cast<char>(byte);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) continue;
                code_page += static_cast<char>(lead);
                code_page += static_cast<char>(trail);
            }
        }
        QString expected =
            QString::fromUtf8(iconv_stream("UTF-8", "CP936", code_page, "\xEF\xBF\xBD"));
        for (QChar& c : expected) {
            if (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF) c = QChar(0xFFFD);
        }
        const QString shown = to_qt_text(ansi_of(code_page));
        QCOMPARE(shown.size(), expected.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i] != expected[i]) {
                QFAIL(qPrintable(u"character %1: U+%2, iconv: U+%3"_s.arg(i)
                                     .arg(shown[i].unicode(), 4, 16, QChar(u'0'))
                                     .arg(expected[i].unicode(), 4, 16, QChar(u'0'))));
            }
        }

        QString unicode;
        for (char16_t unit = 1; unit != 0; ++unit) {
            if (unit != 0xA0 && !(unit >= 0xD800 && unit <= 0xF8FF)) unicode += QChar(unit);
        }
        QCOMPARE(bytes_of(from_qt_text(unicode)),
                 iconv_stream("CP936", "UTF-8", unicode.toUtf8(), "?"));
    }

    void longTextsCrossWhole() {
        QString text;
        std::string bytes;
        for (int i = 0; i < 30000; ++i) {
            text += u"分享x"_s;
            bytes += AnsiText("分享x").bytes();
        }
        QCOMPARE(from_qt_text(text), AnsiText::from_bytes(bytes));
        QCOMPARE(to_qt_text(AnsiText::from_bytes(bytes)), text);
    }

    void theClipboardIsReadAndWrittenThroughTheConversion() {
        QtHost host([](const QString&) {});
        QClipboard* clipboard = QGuiApplication::clipboard();

        const QString with_emoji = u"提取码：ab😀"_s;
        clipboard->setText(with_emoji);
        QCOMPARE(host.clipboard_get_text(), AnsiText("提取码：ab?"));
        // A web page's no-break space arrives as a space.
        clipboard->setText(u"提取码：\u00A0abcd"_s);
        QCOMPARE(host.clipboard_get_text(), AnsiText("提取码： abcd"));
        // A code cut inside a character goes on the clipboard as the box shows it.
        QVERIFY(host.clipboard_set_text(AnsiText("ab\xD6")));
        QCOMPARE(clipboard->text(), u"ab\uFFFD"_s);

        QVERIFY(host.clipboard_set_text("密码"));
        QCOMPARE(clipboard->text(), u"密码"_s);

        // An empty text leaves an empty text, which reads as empty.
        QVERIFY(host.clipboard_set_text(""));
        QCOMPARE(clipboard->text(), QString());
        QVERIFY(clipboard->mimeData()->hasText());
        QCOMPARE(host.clipboard_get_text(), AnsiText());

        // A picture alone is no text.
        clipboard->setImage(QImage(4, 4, QImage::Format_RGB32));
        QCOMPARE(host.clipboard_get_text(), AnsiText());
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::TextCrossingTest)
#include "text_crossing_test.moc"
