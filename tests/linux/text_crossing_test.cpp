// Texts crossing between code page 936 and Qt: the one conversion, and the clipboard that it
// serves.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include "host/qt_host.h"
#include "host/qt_text.h"

namespace qp::qt_test {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray bytes_of(const AnsiText& text) {
    return QByteArray(text.bytes().data(), static_cast<qsizetype>(text.bytes().size()));
}

}  // namespace

class TextCrossingTest : public QObject {
    Q_OBJECT

  private slots:
    void textsCrossBothWays_data() {
        QTest::addColumn<QByteArray>("bytes");  // code page 936
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("share message")
            << bytes_of("链接：https://pan.example.com/s/1 提取码：a1b2\r\n")
            << u"链接：https://pan.example.com/s/1 提取码：a1b2\r\n"_s;
        QTest::newRow("full-width signs and spaces")
            << QByteArray("\xA3\xA8\xA1\xA1\xA3\xBA\xA3\xA9") << u"（　：）"_s;
        QTest::newRow("Microsoft's own code points")
            << QByteArray("\x80\xA1\xA4\xA1\xAA") << u"€·—"_s;
        QTest::newRow("Latin, Greek and Cyrillic letters")
            << QByteArray("\xA8\xA6\xA6\xC1\xA7\xC1") << u"éαЯ"_s;
    }

    void textsCrossBothWays() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const AnsiText ansi =
            AnsiText::from_bytes(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(to_qt_text(ansi), text);
        QCOMPARE(bytes_of(from_qt_text(text)), bytes);
    }

    void charactersThatCodePage936CannotHoldBecomeQuestionMarks() {
        // Kept out of the checks, whose text is compiled to code page 936 too.
        const QString beyond = u"a😀b한c・d"_s;
        QCOMPARE(from_qt_text(beyond), AnsiText("a?b?c?d"));
        // A lone half of a surrogate pair is no character either.
        QCOMPARE(from_qt_text(u"x"_s + QChar(0xD83D) + u"y"_s), AnsiText("x?y"));
    }

    void aTextEndsAtItsFirstZeroCharacter() {
        const char16_t with_zero[] = u"ab\0cd";
        QCOMPARE(from_qt_text(QStringView(with_zero, 5)), AnsiText("ab"));
        QCOMPARE(from_qt_text(QStringView(with_zero + 2, 3)), AnsiText());
    }

    void bytesThatAreNoCharacterShowAsReplacementCharacters() {
        // A code cut to four bytes can end in half a character.
        QCOMPARE(to_qt_text(AnsiText("ab\xD6")), u"ab\uFFFD"_s);
        QCOMPARE(to_qt_text(AnsiText("\xFF"
                                     "a\x81 b")),
                 u"\uFFFDa\uFFFD b"_s);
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
