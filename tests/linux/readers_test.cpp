// The two reader buttons on Qt, from a real clipboard to the boxes, the address handed to the
// desktop and the code left on the clipboard; their message boxes; the second-use and clear
// buttons; minimizing after opening.
#include <QApplication>
#include <QTest>

#include "tests/linux/host_fixture.h"

namespace qp::qt_test {
namespace {

using namespace Qt::Literals::StringLiterals;

// The link box's text before any address is read; a test compares the box to it to show that a
// click left the box alone.
const QString kLinkBoxHint = program_text(texts::kLinkBoxHint);
const QString kBaidu = u"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh"_s;
const QString kTianyi = u"https://cloud.189.cn/t/QpR7vYzA2bCd"_s;
const QString kLanzou = u"https://www.lanzoux.com/iQp7vYz"_s;
// A space then the code marker after the link; the share reader takes "a1b2" from it as the code.
const QString kBaiduMessage = kBaidu + u" 提取码：a1b2"_s;
// The code sits in full-width brackets right after the link; the share reader takes "x9k3".
const QString kTianyiMessage = kTianyi + u"（访问码：x9k3）"_s;

}  // namespace

// Each private slot runs on a freshly started fixture, because init and cleanup wrap every test
// function and every data row.
class ReadersTest : public QObject {
    Q_OBJECT

    HostFixture f;

  private slots:
    // If the fixture cannot start, the QVERIFY fails the row before its body runs.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    // Each row gives the clipboard text, what the message, share link and code boxes then show,
    // the addresses handed to the desktop in order, and the clipboard afterwards.
    void protectedShareFillsTheBoxesOpensTheLinkAndCopiesTheCode_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("clipboard_after");

        // The "\r\n" between the two lines is dropped from the message box, so the lines run
        // together while the code is still "a1b2".
        QTest::newRow("extraction code on the first of two lines")
            << u"链接："_s + kBaidu +
                   u" 提取码：a1b2\r\n复制这段内容后打开百度网盘手机App，操作更方便哦"_s
            << u"链接："_s + kBaidu +
                   u" 提取码：a1b2复制这段内容后打开百度网盘手机App，操作更方便哦"_s
            << kBaidu << u"a1b2"_s << QStringList{kBaidu} << u"a1b2"_s;
        QTest::newRow("access code in full-width brackets after the link")
            << kTianyiMessage << kTianyiMessage << kTianyi << u"x9k3"_s << QStringList{kTianyi}
            << u"x9k3"_s;
        QTest::newRow("Chinese words glued to the link are stripped but not their comma")
            << kLanzou + u"分享的文件，请查收 提取码：5fgh"_s
            << kLanzou + u"分享的文件，请查收 提取码：5fgh"_s << kLanzou + u"，"_s << u"5fgh"_s
            << QStringList{kLanzou + u"，"_s} << u"5fgh"_s;
        // After a "密码" marker, every space in the message box is gone, including those around the
        // colons.
        QTest::newRow("password marker removes every space")
            << u"链接: "_s + kBaidu + u" 密码: qp42"_s << u"链接:"_s + kBaidu + u"密码:qp42"_s
            << kBaidu << u"qp42"_s << QStringList{kBaidu} << u"qp42"_s;
        // The capital scheme leaves the link box empty and opens nothing, yet the code is still
        // found and copied.
        QTest::newRow("scheme in capitals gives no link but the code is copied")
            << u"HTTPS://PAN.BAIDU.COM/S/1ABC 提取码：wxyz"_s
            << u"HTTPS://PAN.BAIDU.COM/S/1ABC 提取码：wxyz"_s << QString() << u"wxyz"_s
            << QStringList{} << u"wxyz"_s;
        // Of the four-character code "中文字符", only the first two characters reach the code box and
        // the clipboard.
        QTest::newRow("Chinese code keeps two characters")
            << kBaidu + u" 提取码：中文字符"_s << kBaidu + u" 提取码：中文字符"_s << kBaidu
            << u"中文"_s << QStringList{kBaidu} << u"中文"_s;
        // When the code reads "密码", the message box keeps only "密码", the code box stays empty and
        // the clipboard ends up empty.
        QTest::newRow("code that reads password makes the second pass act on it")
            << kBaidu + u" 提取码：密码"_s << u"密码"_s << kBaidu << QString()
            << QStringList{kBaidu} << QString();
        // "http:" without slashes still fills the link box, but the opened list stays empty.
        QTest::newRow("link that is no web address is shown but not opened")
            << u"http:pan.example.com/s/1 提取码：abcd"_s
            << u"http:pan.example.com/s/1 提取码：abcd"_s << u"http:pan.example.com/s/1"_s
            << u"abcd"_s << QStringList{} << u"abcd"_s;
        // Characters that code page 936 cannot hold arrive as "?", as on Windows.
        QTest::newRow("characters beyond code page 936 become question marks")
            << kBaidu + u"😀한 提取码：ab😀"_s << kBaidu + u"?? 提取码：ab?"_s << kBaidu + u"??"_s
            << u"ab?"_s << QStringList{kBaidu + u"??"_s} << u"ab?"_s;
    }

    void protectedShareFillsTheBoxesOpensTheLinkAndCopiesTheCode() {
        QFETCH(QString, clipboard);
        QFETCH(QString, content);
        QFETCH(QString, link);
        QFETCH(QString, code);
        QFETCH(QStringList, opened);
        QFETCH(QString, clipboard_after);
        QVERIFY(f.set_option(kMinimizeOption, false));  // so that the window stays to be read
        f.copy(clipboard);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.text_of(kMessageBox), content);
        QCOMPARE(f.text_of(kShareLinkBox), link);
        QCOMPARE(f.text_of(kCodeBox), code);
        // f.opened lists every address handed to the desktop, in order, so an empty list means
        // nothing was opened.
        QCOMPARE(f.opened, opened);
        QCOMPARE(f.clipboard(), clipboard_after);
        QVERIFY(!f.main()->isMinimized());
        // An empty f.boxes means the click showed no message box.
        QVERIFY(f.boxes.empty());
    }

    // The clipboard's text is read once per click: a click after another copy, or a reader
    // after another, takes what is on the clipboard then.
    void eachClickTakesTheClipboardAsItIsThen() {
        QVERIFY(f.set_option(kMinimizeOption, false));
        QVERIFY(f.set_option(kOpenAndCopy, false));  // the message stays on the clipboard
        f.copy(kBaiduMessage);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.text_of(kCodeBox), u"a1b2"_s);
        f.copy(kTianyiMessage);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.text_of(kMessageBox), kTianyiMessage);
        QCOMPARE(f.text_of(kCodeBox), u"x9k3"_s);
        // The plain link reader reads the newest clipboard text and leaves the code box with
        // "x9k3" from the previous share click.
        f.copy(u"请打开 "_s + kLanzou);
        QVERIFY(f.click(kOpenLink));
        QCOMPARE(f.opened, QStringList{kLanzou});
        QCOMPARE(f.text_of(kCodeBox), u"x9k3"_s);
    }

    // Here "shown" is the link box's text and "opened" is what the desktop received; the clipboard
    // must come back unchanged.
    void plainLinkOpensAndShowsTheAddressAndLeavesTheClipboard_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("opened");

        // The desktop gets the address as the reader left it: nothing trimmed or encoded.
        QTest::newRow("address cut at a full-width bracket")
            << u"https://www.example.com/download/v2（官方网站）"_s
            << u"https://www.example.com/download/v2"_s
            << QStringList{u"https://www.example.com/download/v2"_s};
        // The address runs to the next Chinese character, so the space before "然后" stays part of
        // it.
        QTest::newRow("address among Chinese words keeps the space after it")
            << u"请打开 https://www.example.com/a/b 然后登录"_s << u"https://www.example.com/a/b "_s
            << QStringList{u"https://www.example.com/a/b "_s};
        QTest::newRow("address cut at a bracket in its path")
            << u"https://en.example.org/wiki/Qp_(tool)"_s << u"https://en.example.org/wiki/Qp_"_s
            << QStringList{u"https://en.example.org/wiki/Qp_"_s};
        QTest::newRow("scheme in any case is opened as it is")
            << u"httpS://Example.com/Q"_s << u"httpS://Example.com/Q"_s
            << QStringList{u"httpS://Example.com/Q"_s};
        // The link box shows the quotes as typed, but each one reaches the desktop as %22.
        QTest::newRow("double quotes reach the desktop escaped")
            << u"https://example.com/s?q=\"qp\""_s << u"https://example.com/s?q=\"qp\""_s
            << QStringList{u"https://example.com/s?q=%22qp%22"_s};
        QTest::newRow("line break after the address stays")
            << u"https://example.com/x\r\n下一行"_s << u"https://example.com/x\r\n"_s
            << QStringList{u"https://example.com/x\r\n"_s};
        // The address stops before the first Chinese character and is shown, but without slashes
        // it is not opened.
        QTest::newRow("http without slashes opens nothing")
            << u"http:www.example.com/没有斜线"_s << u"http:www.example.com/"_s << QStringList{};
        // The backslash path is shown whole, and nothing is handed to the desktop.
        QTest::newRow("http path that would start a program opens nothing")
            << u"http:\\\\server\\share\\setup.exe"_s << u"http:\\\\server\\share\\setup.exe"_s
            << QStringList{};
    }

    void plainLinkOpensAndShowsTheAddressAndLeavesTheClipboard() {
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        QFETCH(QStringList, opened);
        QVERIFY(f.set_option(kMinimizeOption, false));
        f.copy(clipboard);
        QVERIFY(f.click(kOpenLink));
        QCOMPARE(f.text_of(kLinkBox), shown);
        QCOMPARE(f.opened, opened);
        // The plain link reader never writes to the clipboard.
        QCOMPARE(f.clipboard(), clipboard);
        QVERIFY(f.boxes.empty());
        QVERIFY(!f.main()->isMinimized());
    }

    void plainLinkWithoutAddressShowsItsInformationBoxAndNothingElse_data() {
        QTest::addColumn<QString>("clipboard");  // null: an empty clipboard
        QTest::newRow("empty clipboard") << QString();
        QTest::newRow("text without address") << u"今天天气很好，没有网址"_s;
        QTest::newRow("scheme in capitals") << u"HTTPS://WWW.EXAMPLE.COM/"_s;
    }

    void plainLinkWithoutAddressShowsItsInformationBoxAndNothingElse() {
        QFETCH(QString, clipboard);
        // A null row stands for no clipboard text at all, so it uses copy_nothing instead of
        // copying an empty string.
        if (clipboard.isNull()) {
            f.copy_nothing();
        } else {
            f.copy(clipboard);
        }
        QVERIFY(f.click(kOpenLink));
        // Exactly one box appears; it is informational and owned by the main window.
        QCOMPARE(f.boxes.size(), std::size_t{1});
        QCOMPARE(f.boxes[0].text, program_text(texts::kNoAddress));
        QCOMPARE(f.boxes[0].title, program_text(texts::kNoAddressTitle));
        QCOMPARE(f.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(f.boxes[0].owner, f.main());
        QCOMPARE(f.text_of(kLinkBox), kLinkBoxHint);
        QVERIFY(f.opened.isEmpty());
        QVERIFY(!f.main()->isMinimized());
    }

    void emptyClipboardShowsItsPlainBoxWhileTheWindowTakesNoClick() {
        // Starts true so that the test also fails if while_box_open never runs.
        bool second_click_ran = true;
        // This runs while the empty-clipboard box is showing, before the share click returns.
        f.while_box_open = [&] {
            // A click on the other reader, which would open this address, starts nothing.
            f.copy(u"https://example.com/"_s);
            QVERIFY(f.click(kOpenLink));
            // The second click counts as having run if it opened anything or changed the link box.
            second_click_ran = !f.opened.isEmpty() || f.text_of(kLinkBox) != kLinkBoxHint;
            // The clipboard is emptied again, as it was when the box appeared.
            f.copy_nothing();
        };
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.boxes.size(), std::size_t{1});
        QCOMPARE(f.boxes[0].text, program_text(texts::kEmptyClipboard));
        QCOMPARE(f.boxes[0].title, program_text(texts::kEmptyClipboardTitle));
        QCOMPARE(f.boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(f.boxes[0].owner, f.main());
        // The box is application modal, which is why the link reader's click inside the callback
        // starts nothing.
        QVERIFY(f.boxes[0].application_modal);
        QVERIFY(!second_click_ran);
        for (const char* box : {kMessageBox, kShareLinkBox, kCodeBox})
            QCOMPARE(f.text_of(box), QString());
        QCOMPARE(f.text_of(kLinkBox), kLinkBoxHint);
        QVERIFY(f.opened.isEmpty());
        QVERIFY(!f.main()->isMinimized());
    }

    void secondUseButtonOpensTheLinkBoxAndCopiesTheCodeBox() {
        QVERIFY(f.set_option(kMinimizeOption, false));
        f.copy(kBaiduMessage);
        QVERIFY(f.click(kOpenShare));
        // With the second-use option at its starting state, the share click opens the link.
        QCOMPARE(f.opened, QStringList{kBaidu});

        // With the option off the reader fills the content and code boxes only.
        QVERIFY(f.click(kOpenAndCopy));
        // The click leaves the button unchecked, and the second-use button becomes visible.
        QVERIFY(!f.button(kOpenAndCopy)->isChecked());
        QVERIFY(f.widget(kSecondUse)->isVisible());
        f.copy(kTianyiMessage);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.text_of(kMessageBox), kTianyiMessage);
        QCOMPARE(f.text_of(kCodeBox), u"x9k3"_s);
        // The share link box still holds the first address, so reading the second message opened
        // nothing new.
        QCOMPARE(f.text_of(kShareLinkBox), kBaidu);
        QCOMPARE(f.opened.size(), qsizetype{1});
        QCOMPARE(f.clipboard(), kTianyiMessage);

        // The button works on what the boxes hold now, and never minimizes.
        QVERIFY(f.set_option(kMinimizeOption, true));
        // The code box is focused, the caret is moved to its end and "z" is typed, so the box
        // holds "x9k3z".
        QVERIFY(f.click(kCodeBox));
        QTest::keyClick(f.edit(kCodeBox), Qt::Key_End);
        QTest::keyClicks(f.edit(kCodeBox), u"z"_s);
        QVERIFY(f.click(kSecondUse));
        // The second-use button opens the link box's address a second time and copies the edited
        // code.
        QCOMPARE(f.opened, (QStringList{kBaidu, kBaidu}));
        QCOMPARE(f.clipboard(), u"x9k3z"_s);
        QVERIFY(!f.main()->isMinimized());

        // Turning the option back on hides the second-use button.
        QVERIFY(f.click(kOpenAndCopy));
        QVERIFY(!f.widget(kSecondUse)->isVisible());
    }

    void clearButtonsEmptyTheirBoxesAfterWhichTheSecondUseButtonDoesNothing() {
        QVERIFY(f.set_option(kMinimizeOption, false));
        f.copy(kBaiduMessage);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.text_of(kShareLinkBox), kBaidu);

        // The share clear button empties only its three boxes; the link box keeps its hint and the
        // clipboard keeps the code copied earlier.
        QVERIFY(f.click(kClearShare));
        for (const char* box : {kMessageBox, kShareLinkBox, kCodeBox})
            QCOMPARE(f.text_of(box), QString());
        QCOMPARE(f.text_of(kLinkBox), kLinkBoxHint);
        QCOMPARE(f.clipboard(), u"a1b2"_s);

        // After clearing, the link box is empty rather than showing its hint.
        QVERIFY(f.click(kClearLink));
        QCOMPARE(f.text_of(kLinkBox), QString());

        // With every box cleared, the second-use button opens nothing and leaves this clipboard
        // text in place.
        f.copy(u"unchanged"_s);
        QVERIFY(f.click(kOpenAndCopy));
        QVERIFY(f.click(kSecondUse));
        QCOMPARE(f.opened.size(), qsizetype{1});
        QCOMPARE(f.clipboard(), u"unchanged"_s);
    }

    // The minimize option stays as f.start() left it, which these checks show is on.
    void minimizesAfterOpeningAndTheHelpWindowHidesWithIt() {
        QVERIFY(f.click(kShareHelp));
        QVERIFY(f.help() && f.help()->isVisible());
        f.copy(kTianyiMessage);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.opened, QStringList{kTianyi});
        // Minimizing the main window also hides the open help window.
        QVERIFY(f.main()->isMinimized());
        QVERIFY(!f.help()->isVisible());
        QCOMPARE(f.clipboard(), u"x9k3"_s);

        // The user restores the window: the help window comes back with it.
        f.main()->showNormal();
        QVERIFY(!f.main()->isMinimized());
        QVERIFY(f.help()->isVisible());
        // Minimizing does not touch the boxes.
        QCOMPARE(f.text_of(kShareLinkBox), kTianyi);
    }

    // The same cut address as in the data rows; with the option on, the window is minimized after
    // opening it.
    void plainLinkMinimizesAfterOpeningWhileTheOptionIsOn() {
        f.copy(u"https://www.example.com/download/v2（官方网站）"_s);
        QVERIFY(f.click(kOpenLink));
        QCOMPARE(f.opened, QStringList{u"https://www.example.com/download/v2"_s});
        QVERIFY(f.main()->isMinimized());
        QCOMPARE(f.text_of(kLinkBox), u"https://www.example.com/download/v2"_s);
    }
};

}  // namespace qp::qt_test

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(qp::qt_test::ReadersTest)
#include "readers_test.moc"
