// The edit box beside QLineEdit: two boxes of the same font, size and palette, each in a window
// of its own, driven by the same steps as a user drives them, hold the same text, caret,
// selection and undo, leave the same clipboard, signals and input method state, let the same
// keys through to their window, and show the same pixels after every step. A long text that the
// program writes is not laid out until the user reaches into the box. The boxes' windows, the
// steps and the comparison of states are the stage of edit_box_stage.h; here are the scripts.
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QTest>
#include <climits>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "host/qt/qt_edit_box.h"
#include "host/qt/qt_window.h"
#include "tests/linux/edit_box_stage.h"

using namespace Qt::Literals::StringLiterals;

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

QString repeated(const QString& piece, int characters) {
    QString text;
    while (text.size() < characters) text += piece;
    return text;
}

// Chinese with full-width punctuation only, whose glyphs all advance by whole pixels.
const QString kChinese =
    QStringLiteral("分享给你的文件，请查收。复制这段内容后打开网盘：操作更方便！");
// Latin letters that the font kerns pair by pair, and ligatures.
const QString kKerned = QStringLiteral("AVAWATToVaWaYo fi ffl");
const QString kOutsideBasicPlane = QStringLiteral("𝐀𝐁 a𝐀b 𝐁𝐀");
// One word wider than either box, then a tab, whose width depends on where it starts.
const QString kLongWord = QStringLiteral(
    "PneumonoultramicroscopicsilicovolcanoconiosisPneumonoultramicroscopicsilicovolcanoconiosis "
    "and\tmore");

// The fonts and sizes of the boxes that every script runs in.
const Look kLooks[] = {{"13 px, 180x20", 13, {180, 20}}, {"16 px, 528x25", 16, {528, 25}}};

const std::vector<Script>& scripts() {
    using Qt::CTRL;
    using Qt::SHIFT;
    static const std::vector<Script> all{
        {"typing and deleting",
         QString(),
         -1,
         {type(u"AVAWA fi ffl"_s),    key(Qt::Key_Backspace),
          key(Qt::Key_Left),          key(Qt::Key_Left),
          key(Qt::Key_Delete),        key(Qt::Key_Home),
          key(Qt::Key_Delete),        key(CTRL | Qt::Key_Right),
          key(CTRL | Qt::Key_Right),  key(CTRL | Qt::Key_Backspace),
          key(CTRL | Qt::Key_Delete), key(Qt::Key_End),
          type(u"分享x"_s),           key(CTRL | Qt::Key_Backspace),
          key(CTRL | Qt::Key_Z),      key(CTRL | Qt::Key_Z),
          key(CTRL | Qt::Key_Z),      key(CTRL | SHIFT | Qt::Key_Z),
          key(CTRL | Qt::Key_Y),      key(CTRL | Qt::Key_Z),
          key(SHIFT | Qt::Key_Home),  type(u"x"_s),
          key(CTRL | Qt::Key_Z),      key(Qt::Key_Return),
          key(Qt::Key_Escape),        key(Qt::Key_Up),
          key(Qt::Key_PageDown),      key(Qt::Key_F5)}},
        {"keys in a text wider than the box, scrolled to its end and back",
         share_message(60),
         -1,
         {key(Qt::Key_Home),
          key(Qt::Key_End),
          key(Qt::Key_Home),
          key(Qt::Key_Right),
          key(Qt::Key_Right),
          key(CTRL | Qt::Key_Right),
          key(CTRL | Qt::Key_Right),
          key(CTRL | Qt::Key_Right),
          key(CTRL | Qt::Key_Left),
          key(SHIFT | Qt::Key_Right),
          key(CTRL | SHIFT | Qt::Key_Right),
          key(SHIFT | Qt::Key_End),
          key(SHIFT | Qt::Key_Left),
          key(SHIFT | Qt::Key_Home),
          key(CTRL | SHIFT | Qt::Key_Left),
          key(Qt::Key_Left),
          key(Qt::Key_Right),
          key(CTRL | Qt::Key_A),
          key(CTRL | Qt::Key_C),
          key(Qt::Key_End),
          key(CTRL | Qt::Key_V),
          key(CTRL | SHIFT | Qt::Key_Left),
          key(CTRL | Qt::Key_X),
          key(CTRL | Qt::Key_V),
          key(CTRL | Qt::Key_V),
          key(CTRL | Qt::Key_Z),
          key(CTRL | Qt::Key_End),
          key(CTRL | Qt::Key_Home),
          key(SHIFT | Qt::Key_End),
          key(Qt::Key_Delete),
          key(CTRL | Qt::Key_Z)}},
        {"the mouse",
         share_message(60),
         0,
         {click({1}), click({4}), click({7}), click({0, 3}), click({8, -3}),
          click({3}, Qt::ShiftModifier), click({1}, Qt::ShiftModifier), drag({7}, {1}),
          drag({1}, {8, 40}), drag({8, -2}, {0, -40}), key(Qt::Key_End), drag({6}, {2}),
          key(SHIFT | Qt::Key_Left), double_click({4}), click({2}), triple_click({5}), click({6}),
          double_click({1}), click({7}, Qt::ShiftModifier)}},
        {"letters outside the basic plane",
         kOutsideBasicPlane,
         -1,
         {key(Qt::Key_Left), key(Qt::Key_Left), key(SHIFT | Qt::Key_Left), key(Qt::Key_Right),
          key(Qt::Key_Backspace), key(Qt::Key_Delete), key(CTRL | Qt::Key_Z), key(Qt::Key_Home),
          key(SHIFT | Qt::Key_Right), key(CTRL | Qt::Key_C), click({1}), double_click({1}),
          key(Qt::Key_End), commit(u"𝐂"_s), key(CTRL | Qt::Key_V), click({0, 12}),
          key(CTRL | Qt::Key_Backspace)}},
        {"kerned Latin and ligatures",
         kKerned,
         3,
         {key(Qt::Key_Right), key(Qt::Key_Right), key(SHIFT | Qt::Key_Right), click({2}),
          click({5}, Qt::ShiftModifier), double_click({6}), type(u"Wa"_s), key(Qt::Key_End),
          key(CTRL | Qt::Key_Left), key(Qt::Key_Right), key(Qt::Key_Backspace),
          key(CTRL | Qt::Key_Z)}},
        {"a word longer than the box, and a tab",
         kLongWord,
         0,
         {key(CTRL | Qt::Key_Right), key(CTRL | Qt::Key_Right), key(CTRL | Qt::Key_Left),
          key(Qt::Key_End), key(Qt::Key_Home), key(CTRL | SHIFT | Qt::Key_Right), click({8, -2}),
          drag({2}, {8, 30}), double_click({4}), key(Qt::Key_End), key(Qt::Key_Left),
          key(SHIFT | Qt::Key_Left), key(SHIFT | Qt::Key_Left), key(CTRL | Qt::Key_Backspace),
          key(CTRL | Qt::Key_Backspace), type(u"x"_s), key(Qt::Key_Home),
          key(CTRL | Qt::Key_Delete)}},
        {"the context menu",
         share_message(60),
         0,
         {select(5, 12), menu(u"edit-copy"_s), menu(u"edit-cut"_s), caret(0), menu(u"edit-paste"_s),
          menu(u"edit-undo"_s), menu(u"edit-redo"_s), select(0, 3), menu(u"edit-delete"_s),
          menu(u"select-all"_s), menu(u"edit-copy"_s), key(Qt::Key_End), menu(u"edit-paste"_s),
          menu(u"edit-undo"_s), menu(u"edit-undo"_s), menu(u"edit-undo"_s)}},
        {"the focus",
         share_message(60),
         3,
         {key(Qt::Key_Tab), key(Qt::Key_Right), key(SHIFT | Qt::Key_End), click_other(),
          key(Qt::Key_Tab), key(Qt::Key_Tab), key(SHIFT | Qt::Key_Backtab), key(Qt::Key_Right),
          click_other(), click({4}), key(CTRL | Qt::Key_A), click_other(), click({2}), type(u"x"_s),
          click_other(), key(Qt::Key_Tab)},
         false},
        {"read-only",
         share_message(60),
         0,
         {read_only(true),
          type(u"xa"_s),
          key(Qt::Key_Backspace),
          key(Qt::Key_Delete),
          key(CTRL | Qt::Key_V),
          key(SHIFT | Qt::Key_End),
          key(CTRL | Qt::Key_X),
          key(CTRL | Qt::Key_C),
          key(CTRL | Qt::Key_Z),
          key(Qt::Key_Home),
          key(CTRL | Qt::Key_A),
          key(CTRL | Qt::Key_C),
          click({4}),
          drag({1}, {3}),
          menu(u"edit-copy"_s),
          double_click({6}),
          menu(u"select-all"_s),
          commit(u"中"_s),
          key(Qt::Key_Escape),
          read_only(false),
          type(u"x"_s)}},
        {"an input method",
         kChinese,
         -1,
         {preedit(u"zhong"_s, 5), preedit(u"中"_s, 1), commit(u"中文"_s), key(Qt::Key_Home),
          preedit(u"ni"_s, 2), preedit(u"你"_s, 0), commit(u"你"_s), preedit(u"x"_s, 1),
          preedit(QString(), 0), key(CTRL | Qt::Key_Z), key(Qt::Key_End), commit(u"码"_s, -2, 2),
          select(2, 3), commit(u"替"_s), select(2, 3), preedit(u"ti"_s, 2), commit(u"提"_s),
          preedit(u"zhong"_s, 3), click({1})}},
        {"an input method in a text wider than the box",
         share_message(60),
         -1,
         {preedit(u"tiqu"_s, 4), preedit(u"tiqu ma"_s, 7), commit(u"提取码"_s), key(Qt::Key_Home),
          preedit(u"a"_s, 1), commit(u"a"_s), key(CTRL | Qt::Key_Right), commit(u"X"_s, -1, 1)}},
    };
    return all;
}

// Steps near the start of a long text, which never move the caret far in one go.
std::vector<Step> near_the_start() {
    using Qt::CTRL;
    using Qt::SHIFT;
    return {key(Qt::Key_Right),
            key(Qt::Key_Right),
            key(Qt::Key_Right),
            key(CTRL | Qt::Key_Right),
            key(CTRL | SHIFT | Qt::Key_Right),
            click({4}),
            click({7}, Qt::ShiftModifier),
            drag({1}, {6}),
            double_click({3}),
            type(u"x"_s),
            key(Qt::Key_Backspace),
            preedit(u"zh"_s, 2),
            commit(u"中"_s),
            key(CTRL | Qt::Key_Z),
            key(Qt::Key_Home),
            click({0, 4}),
            key(SHIFT | Qt::Key_Right),
            click_other()};
}

// Just above the length from which a box holds its text itself, where QLineEdit is still quick
// enough to compare with. After a jump the box places glyphs from the caret, the fraction of a
// pixel of the whole line before it unknown: the text for jumps advances by whole pixels.
std::vector<Script> long_scripts() {
    using Qt::CTRL;
    using Qt::SHIFT;
    const int just_above = EditBox::kLongText + 1000;
    return {
        {"Chinese, jumps",
         repeated(kChinese, just_above),
         0,
         {key(Qt::Key_Right),
          caret(just_above / 2),
          key(Qt::Key_End),
          key(Qt::Key_Left),
          key(Qt::Key_Home),
          key(CTRL | Qt::Key_Right),
          select(3, 40),
          key(SHIFT | Qt::Key_End),
          click({4}),
          select(just_above - 20, 9),
          click({0, 4}),
          key(Qt::Key_End),
          drag({6}, {2}),
          key(Qt::Key_End),
          type(u"分享"_s),
          key(Qt::Key_Backspace),
          preedit(u"zhong"_s, 5),
          commit(u"中"_s),
          key(CTRL | Qt::Key_Z),
          key(CTRL | SHIFT | Qt::Key_Home),
          click_other(),
          key(Qt::Key_Tab),
          key(Qt::Key_Left),
          key(CTRL | Qt::Key_End),
          key(Qt::Key_Escape)}},
        {"share message, near the start", share_message(just_above), 0, near_the_start()},
        {"kerned Latin, ligatures, outside the basic plane, near the start",
         repeated(kKerned + u" 𝐀𝐁 "_s, just_above), 0, near_the_start()},
        {"Chinese, read-only",
         repeated(kChinese, just_above),
         0,
         {read_only(true), click({3}), key(Qt::Key_End), key(SHIFT | Qt::Key_Home),
          key(CTRL | Qt::Key_C), type(u"x"_s), click_other()}},
        // Boxes that the user has not been in yet, reached in by a click, by Tab (which selects
        // all, the caret at the end) and through the context menu.
        {"share message, without the focus, then a click",
         share_message(just_above),
         0,
         {click({3}), key(Qt::Key_Right), key(SHIFT | Qt::Key_Right), click_other(), click({1})},
         false},
        {"Chinese, without the focus, then Tab",
         repeated(kChinese, just_above),
         0,
         {key(Qt::Key_Tab), key(Qt::Key_Left), key(Qt::Key_Home), click_other(), key(Qt::Key_Tab)},
         false},
        {"Chinese, without the focus, then the context menu",
         repeated(kChinese, just_above),
         0,
         {menu(u"select-all"_s), menu(u"edit-copy"_s), click({2}), menu(u"edit-cut"_s)},
         false},
    };
}

void add_rows(const std::vector<Script>& table) {
    QTest::addColumn<int>("script");
    QTest::addColumn<int>("look");
    for (std::size_t s = 0; s < table.size(); ++s) {
        for (std::size_t l = 0; l < std::size(kLooks); ++l) {
            QTest::addRow("%s, %s", table[s].name, kLooks[l].name)
                << static_cast<int>(s) << static_cast<int>(l);
        }
    }
}

}  // namespace

class EditBoxTest : public QObject {
    Q_OBJECT

  private:
    // One box alone in its window, for the tests that paint it both ways in turn.
    EditBox* box_ = nullptr;

    bool show_box() {
        box_ = new EditBox;
        box_->setFont(control_font(12, QFont::Normal));
        box_->setMaxLength(INT_MAX);
        box_->resize(180, 20);
        box_->show();
        if (!QTest::qWaitForWindowActive(box_)) return false;
        // Alone in its window, it took the focus.
        box_->clearFocus();
        return !box_->hasFocus();
    }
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
    void initTestCase() {
        QApplication::setCursorFlashTime(0);  // the caret steadily shown
    }
    void cleanup() {
        delete box_;
        box_ = nullptr;
    }

    // Every text held by the box itself (long_text 0) against QLineEdit.
    void behaves_as_qlineedit_data() { add_rows(scripts()); }
    void behaves_as_qlineedit() {
        QFETCH(int, script);
        QFETCH(int, look);
        expect_same_as_qlineedit(kLooks[look], scripts()[static_cast<std::size_t>(script)],
                                 edit_box(0));
    }

    // The box as the program makes it, just above the length from which it holds a text.
    void behaves_as_qlineedit_with_a_long_text_data() {
        // The Chinese text's glyphs advance by whole pixels at both sizes, and by their sum.
        for (const Look& look : kLooks) {
            const QFontMetricsF metrics(control_font(look.font_height, QFont::Normal));
            qreal sum = 0;
            for (const QChar c : kChinese) {
                const qreal advance = metrics.horizontalAdvance(c);
                QCOMPARE(advance, std::round(advance));
                sum += advance;
            }
            QCOMPARE(metrics.horizontalAdvance(kChinese), sum);
        }
        add_rows(long_scripts());
    }
    void behaves_as_qlineedit_with_a_long_text() {
        QFETCH(int, script);
        QFETCH(int, look);
        expect_same_as_qlineedit(kLooks[look], long_scripts()[static_cast<std::size_t>(script)],
                                 edit_box(EditBox::kLongText));
    }

    // A text of millions of characters that the program writes is not laid out while the user
    // is elsewhere, however often it writes; the box shows its start as QLineEdit shows the same
    // start, and tells an input method the same.
    void never_lays_out_the_whole_text() {
        const QString text = share_message(4 * 1024 * 1024);
        const Look& look = kLooks[0];
        Stage box(look, edit_box(EditBox::kLongText));
        Stage start(look, line_edit());
        const auto write = [](const QString& written) {
            return Step{u"write "_s + QString::number(written.size()) + u" characters"_s,
                        [written](Stage& stage) {
                            stage.box().setText(written);
                            stage.box().setCursorPosition(0);
                        }};
        };
        // What the program does to a box while the user is elsewhere: no step lays it out.
        const std::vector<Step> steps{{u"nothing yet"_s, [](Stage&) {}},
                                      write(text + u"a"_s),
                                      write(u"short"_s),
                                      write(text),
                                      read_only(true),
                                      {u"a resize and back"_s,
                                       [](Stage& stage) {
                                           QLineEdit* widget = stage.box().widget();
                                           widget->resize(widget->size() + QSize(40, 0));
                                           widget->grab();
                                           widget->resize(widget->size() - QSize(40, 0));
                                       }},
                                      read_only(false)};
        box.box().setText(text);
        box.box().setCursorPosition(0);
        start.box().setText(text.left(1000));
        start.box().setCursorPosition(0);
        std::vector<State> box_states;
        QVERIFY(box.show(false));
        const QLineEdit* base = box.box().widget();
        for (const Step& step : steps) {
            step.act(box);
            box_states.push_back(box.capture());
            if (box.box().text().size() >= EditBox::kLongText) {
                QVERIFY2(base->displayText().isEmpty(),
                         qPrintable(u"laid out after "_s + step.label));
            }
        }
        QVERIFY(box.box().text() == text);
        QVERIFY(start.show(false));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The same start of the text, as far as the box shows it.
            if (steps[i].label.startsWith(u"write"_s)) {
                const QString written = box_states[i].text;
                start.box().setText(written.left(1000));
                start.box().setCursorPosition(0);
            } else {
                steps[i].act(start);
            }
            const State expected = start.capture();
            QVERIFY2(expected.pixels == box_states[i].pixels, qPrintable(steps[i].label));
            QCOMPARE(box_states[i].input_method, expected.input_method);
        }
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
        QVERIFY(show_box());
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
        QVERIFY(show_box());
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
        QVERIFY(show_box());
        for (const QString& text : {share_message(EditBox::kLongText - 100),
                                    share_message(EditBox::kLongText) + u"e\u0301"_s,
                                    share_message(EditBox::kLongText) + QStringLiteral("مرحبا"),
                                    share_message(EditBox::kLongText) + QStringLiteral("؟")}) {
            box_->set_text(text);
            QCOMPARE(box_->displayText().size(), text.size());
            QCOMPARE(box_->echoMode(), QLineEdit::Normal);
        }
        // A box with the focus is the user's.
        box_->setFocus();
        box_->set_text(share_message(EditBox::kLongText + 100));
        QCOMPARE(box_->displayText().size(), box_->text().size());
        box_->clearFocus();
        // A box that hides its input keeps hiding it, whatever it is given.
        box_->setEchoMode(QLineEdit::Password);
        for (const QString& text :
             {share_message(EditBox::kLongText + 100), share_message(100), QString()}) {
            box_->set_text(text);
            QCOMPARE(box_->echoMode(), QLineEdit::Password);
            QCOMPARE(box_->text(), text);
        }
    }

    // Told how to show its input while it holds a text back, the box shows it so.
    void an_echo_mode_ends_the_hold() {
        QVERIFY(show_box());
        const QString text = share_message(EditBox::kLongText + 100);
        box_->set_text(text);
        box_->setCursorPosition(0);
        const QImage shown = box_->grab().toImage();
        QCOMPARE(box_->displayText(), QString());
        box_->setEchoMode(QLineEdit::Password);
        QVERIFY(box_->grab().toImage() != shown);  // masked
        QCOMPARE(box_->displayText().size(), text.size());
        QTest::mouseClick(box_, Qt::LeftButton, {}, {4, 10});
        QCOMPARE(box_->echoMode(), QLineEdit::Password);
    }

    // A screen reader reads the laid out text: no text is held back while one runs.
    void a_screen_reader_finds_the_text_laid_out() {
        QVERIFY(show_box());
        const QString text = share_message(EditBox::kLongText + 100);
        box_->set_text(text);
        QCOMPARE(box_->displayText(), QString());
        QAccessible::setActive(true);
        QCOMPARE(box_->displayText().size(), text.size());
        QCOMPARE(box_->echoMode(), QLineEdit::Normal);
        box_->set_text(text + u"a"_s);
        QCOMPARE(box_->displayText().size(), text.size() + 1);
        QAccessible::setActive(false);
        box_->set_text(text);
        QCOMPARE(box_->displayText(), QString());
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::EditBoxTest)
#include "edit_box_test.moc"
