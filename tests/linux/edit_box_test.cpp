// The edit box that draws only the part of a long text in view: the same pixels as QLineEdit's
// own paint of the same box, in the states a user brings it into, just above the length from
// which it draws itself (where QLineEdit's own paint is still quick enough to compare with).
#include <QApplication>
#include <QImage>
#include <QTest>
#include <climits>
#include <functional>

using namespace Qt::StringLiterals;

#include "host/qt_edit_box.h"
#include "host/qt_window.h"

namespace qp::qt_test {
namespace {

// A share message followed by Chinese text, as a user copies it.
QString share_message(int characters) {
    QString text = QStringLiteral("链接：https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2\n");
    const QString body = QStringLiteral(
        "复制这段内容后打开百度网盘手机App，操作更方便哦。 分享给你的文件，请查收。\n");
    while (text.size() < characters) text += body;
    return text;
}

// Latin letters that the font kerns pair by pair, repeated.
QString repeated(const QString& piece, int characters) {
    QString text;
    while (text.size() < characters) text += piece;
    return text;
}

}  // namespace

class EditBoxTest : public QObject {
    Q_OBJECT

  private:
    EditBox* box_ = nullptr;

    QImage paint_with(int long_text) {
        box_->set_long_text(long_text);
        return box_->grab().toImage();
    }
    // The box drawn by each paint in turn, first by the one given: each starts from the
    // scrolling that the other left.
    void expect_same_pixels(const char* state, bool own_first) {
        const QImage first = paint_with(own_first ? EditBox::kLongText : INT_MAX);
        const QImage second = paint_with(own_first ? INT_MAX : EditBox::kLongText);
        QVERIFY2(first == second, state);
    }

  private slots:
    void init() {
        QApplication::setCursorFlashTime(0);  // the caret steadily shown
        box_ = new EditBox;
        box_->setFont(control_font(12, QFont::Normal));
        box_->setMaxLength(INT_MAX);
        box_->resize(180, 20);
        box_->show();
        QVERIFY(QTest::qWaitForWindowActive(box_));
        // Alone in its window, it took the focus.
        box_->clearFocus();
        QVERIFY(!box_->hasFocus());
    }
    void cleanup() {
        delete box_;
        box_ = nullptr;
    }

    void same_pixels_as_qlineedit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read_only");
        const int just_above = EditBox::kLongText + 1000;
        QTest::newRow("share message") << share_message(just_above) << false;
        QTest::newRow("share message, read-only") << share_message(just_above) << true;
        QTest::newRow("kerned Latin, ligatures, outside the basic plane")
            << repeated(QStringLiteral("AVAWATToVaWaYo fi ffl 𝐀𝐁 "), just_above) << false;
        // One run of one script and font, which the whole line shapes in one piece.
        QTest::newRow("one run") << repeated(QStringLiteral("AVAWAToVaWaYofiffl"), just_above)
                                 << false;
    }
    void same_pixels_as_qlineedit() {
        QFETCH(QString, text);
        QFETCH(bool, read_only);
        box_->setText(text);
        box_->setReadOnly(read_only);
        box_->setCursorPosition(0);
        expect_same_pixels("caret at the start, no focus", true);

        box_->setFocus();
        QVERIFY(box_->hasFocus());
        expect_same_pixels("caret at the start, focus", false);
        if (!read_only) {
            // The caret shows, so that the states below compare it too.
            const QImage with_caret = box_->grab().toImage();
            box_->setReadOnly(true);
            QVERIFY(box_->grab().toImage() != with_caret);
            box_->setReadOnly(false);
        }

        const std::pair<const char*, std::function<void()>> steps[] = {
            {"caret in the middle", [&] { box_->setCursorPosition(text.size() / 2); }},
            {"End", [&] { QTest::keyClick(box_, Qt::Key_End); }},
            {"Left from the end", [&] { QTest::keyClick(box_, Qt::Key_Left); }},
            {"Home", [&] { QTest::keyClick(box_, Qt::Key_Home); }},
            {"Ctrl+Right", [&] { QTest::keyClick(box_, Qt::Key_Right, Qt::ControlModifier); }},
            {"a selection", [&] { box_->setSelection(3, 40); }},
            {"Shift+End", [&] { QTest::keyClick(box_, Qt::Key_End, Qt::ShiftModifier); }},
            {"a click in the middle",
             [&] {
                 QTest::mouseClick(box_, Qt::LeftButton, {}, {90, 10});
             }},
            {"a selection in view",
             [&] {
                 const int at = box_->cursorPosition();
                 box_->setSelection(at - 5, 9);
             }},
            {"a click near the left edge",
             [&] {
                 QTest::mouseClick(box_, Qt::LeftButton, {}, {4, 10});
             }},
            {"End, then a selection by the mouse",
             [&] {
                 QTest::keyClick(box_, Qt::Key_End);
                 QTest::mousePress(box_, Qt::LeftButton, {}, {150, 10});
                 QTest::mouseMove(box_, {60, 10});
                 QTest::mouseRelease(box_, Qt::LeftButton, {}, {60, 10});
             }},
        };
        bool own_first = true;
        for (const auto& [state, step] : steps) {
            step();
            expect_same_pixels(state, own_first);
            own_first = !own_first;
        }

        box_->clearFocus();
        expect_same_pixels("a selection, no focus", true);
    }

    // A long text that set_text writes is not laid out until the user reaches into the box;
    // meanwhile the box shows it as QLineEdit would: its start, no caret.
    void holds_back_a_long_text_data() {
        QTest::addColumn<QString>("text");
        const int just_above = EditBox::kLongText + 1000;
        QTest::newRow("share message") << share_message(just_above);
        // The line is placed by the tallest glyph's ink and font, wherever they are (A with a
        // circumflex and a dot below reaches higher and lower than the font's height in the same
        // font; the script g comes from a font with another leading).
        QTest::newRow("a taller glyph at the end") << share_message(just_above) + u"Ậ"_s;
        QTest::newRow("another font and a taller glyph at the end")
            << share_message(just_above) + u"ℊṨ"_s;
        QTest::newRow("kerned Latin, ligatures, outside the basic plane")
            << repeated(QStringLiteral("AVAWATToVaWaYo fi ffl 𝐀𝐁 "), just_above);
    }
    void holds_back_a_long_text() {
        QFETCH(QString, text);
        // Two heights of the box, since the line is centred by a halving that rounds down.
        for (const int height : {20, 21}) {
            box_->resize(180, height);
            box_->set_long_text(EditBox::kLongText);
            box_->setText(QStringLiteral("an earlier text"));
            box_->set_text(text);
            box_->setCursorPosition(0);
            const QImage held_back = box_->grab().toImage();
            QCOMPARE(box_->displayText(), QString());  // nothing laid out, even by the paint
            QCOMPARE(box_->text(), text);

            // The same text laid out by QLineEdit and painted by it.
            box_->set_long_text(INT_MAX);
            box_->set_text(text);
            box_->setCursorPosition(0);
            QCOMPARE(box_->displayText().size(), text.size());
            QCOMPARE(box_->echoMode(), QLineEdit::Normal);
            QVERIFY(held_back == box_->grab().toImage());
        }
    }

    // Whatever the user does to the box, QLineEdit's own handling finds the text laid out.
    void lays_out_when_the_user_reaches_in_data() {
        QTest::addColumn<std::function<void(EditBox*)>>("reach");
        QTest::addColumn<QString>("expected_start");
        const QString start = share_message(EditBox::kLongText).left(5);
        QTest::newRow("a click") << std::function<void(EditBox*)>([](EditBox* box) {
            QTest::mouseClick(box, Qt::LeftButton, {}, {4, 10});
        }) << start;
        QTest::newRow("focus by Tab, which selects all")
            << std::function<void(EditBox*)>([](EditBox* box) {
                   box->setFocus(Qt::TabFocusReason);
                   QVERIFY(box->hasSelectedText());
               })
            << start;
        QTest::newRow("typing") << std::function<void(EditBox*)>([](EditBox* box) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_X);
        }) << u"x"_s + start.left(4);
        QTest::newRow("an input method") << std::function<void(EditBox*)>([](EditBox* box) {
            box->setFocus();
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("码"));
            QApplication::sendEvent(box, &commit);
        }) << u"码"_s + start.left(4);
        QTest::newRow("the caret moved by the program")
            << std::function<void(EditBox*)>([](EditBox* box) {
                   box->setCursorPosition(100);
                   box->grab();
               })
            << start;
    }
    void lays_out_when_the_user_reaches_in() {
        QFETCH(std::function<void(EditBox*)>, reach);
        QFETCH(QString, expected_start);
        const QString text = share_message(EditBox::kLongText + 1000);
        box_->set_text(text);
        box_->setCursorPosition(0);
        box_->grab();
        QCOMPARE(box_->displayText(), QString());
        reach(box_);
        QCOMPARE(box_->echoMode(), QLineEdit::Normal);
        QCOMPARE(box_->text().left(5), expected_start);
        QCOMPARE(box_->displayText().size(), box_->text().size());
        expect_same_pixels("after the user reached in", true);
    }

    // Texts that QLineEdit lays out at once: short ones, and those whose height cannot be
    // measured by characters.
    void lays_out_other_texts_at_once() {
        for (const QString& text : {share_message(EditBox::kLongText - 100),
                                    share_message(EditBox::kLongText) + u"e\u0301"_s,
                                    share_message(EditBox::kLongText) + QStringLiteral("مرحبا")}) {
            box_->set_text(text);
            QCOMPARE(box_->displayText().size(), text.size());
            QCOMPARE(box_->echoMode(), QLineEdit::Normal);
        }
    }

    // The text the box holds, and what is selected, are QLineEdit's own.
    void keeps_text_and_selection() {
        const QString text = share_message(EditBox::kLongText * 2);
        box_->setText(text);
        box_->setSelection(10, 100);
        box_->grab();
        QCOMPARE(box_->text(), text);
        QCOMPARE(box_->selectedText(), text.mid(10, 100));
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::EditBoxTest)
#include "edit_box_test.moc"
