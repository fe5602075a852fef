// Texts crossing between code page 936 and Qt: the one conversion, and the clipboard that it
// serves.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include "host/qt_host.h"
#include "host/qt_text.h"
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
