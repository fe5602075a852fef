// The extras menu on Qt: a right click on the main window's background, the smart reading
// chosen there and remembered in the Qt settings across a start, and the about box; with the
// smart reading on, the recent shares kept in the settings (list RecentShares), their submenus'
// commands, the list cleared, damaged lists read entry by entry, and the file with the list gone
// when the option is turned off.
#include <QApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <ctime>

#include "tests/linux/host_fixture.h"

namespace qp::qt_test {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString kSmartReading = u"智能识别网盘链接和提取码"_s;
const QString kAbout = u"关于 Quorvel-Pellamor…"_s;

QString settings_file() {
    return HostFixture::settings_folder() + u"/Quorvel-Pellamor/Quorvel-Pellamor.conf"_s;
}

QSettings program_settings() {
    return QSettings(u"Quorvel-Pellamor"_s, u"Quorvel-Pellamor"_s);
}

QStringList kept_shares() {
    return program_settings().value(u"RecentShares"_s).toStringList();
}

// The settings file as a damaged or foreign one may be, written byte for byte with the smart
// reading on. QSettings keeps a file it has read until the file's size or time changes: each
// file written here has a time of its own.
void write_settings_file(const QByteArray& recent_shares) {
    static int files_written = 0;
    QDir().mkpath(QFileInfo(settings_file()).absolutePath());
    QFile file(settings_file());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nSmartReading=true\nRecentShares=" + recent_shares + "\n");
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(++files_written),
                             QFileDevice::FileModificationTime));
}

// A value of any type as QSettings writes it: its bytes as QDataStream writes them for Qt 4.
QByteArray as_variant(const QVariant& value) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << value;
    QByteArray escaped = "@Variant(";
    for (const char byte : bytes) {
        escaped += "\\x" + QByteArray::number(static_cast<unsigned char>(byte), 16);
    }
    return escaped + ")";
}

const QString kRecentShares = u"最近的分享(&H)"_s;
const QString kNoSharesYet = u"（还没有分享）"_s;
const QString kClearRecentShares = u"清除最近的分享"_s;

// Three kept shares, newest first, at times long past, so that each item shows its year: Baidu
// with its code in the address and an archive's password, Lanzou without a code, Quark.
const QString kBaidu = u"https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX?pwd=ykyi"_s;
const QString kLanzou = u"https://wwrr.lanzoul.com/iWygL80iy91e"_s;
const QString kQuark = u"https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0"_s;
const QStringList kThreeKept = {
    u"1577934240\t"_s + kBaidu + u"\tykyi\tjy2024"_s,  // 2020-01-02 03:04 UTC
    u"1577836800\t"_s + kLanzou + u"\t\t"_s,           // 2020-01-01 00:00
    u"1546300800\t"_s + kQuark + u"\trsF0\t"_s,        // 2019-01-01 00:00
};
const QStringList kThreeKeptItems = {
    u"&1 百度网盘  pan.baidu.com/s/1jLJqPS-7S…babDX?pwd=ykyi  ykyi  2020-01-02 03:04"_s,
    u"&2 蓝奏云  wwrr.lanzoul.com/iWygL80iy91e  无提取码  2020-01-01 00:00"_s,
    u"&3 夸克网盘  pan.quark.cn/s/08e6a51baaf3?pwd=rsF0  rsF0  2019-01-01 00:00"_s,
    QString(),  // a separator
    kClearRecentShares,
};

}  // namespace

class ExtrasMenuTest : public QObject {
    Q_OBJECT

    HostFixture f;

    // A right click at a point of the main window; the menu it opened, or null.
    QMenu* right_click(QPoint at) {
        QTest::mouseClick(f.main()->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
        QMenu* menu = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr;
        });
        return shown ? menu : nullptr;
    }

    // The background right of the group boxes, where a left press drags the window.
    QPoint background() const { return {f.main()->width() - 12, 150}; }

    static QAction* item(QMenu* menu, const QString& caption) {
        for (QAction* action : menu->actions()) {
            if (action->text() == caption) return action;
        }
        return nullptr;
    }

    static void choose(QMenu* menu, QAction* action) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(action).center());
    }

    // The captions of a menu's items, a separator as an empty one.
    static QStringList captions(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) texts.append(action->text());
        return texts;
    }

    // The recent shares' submenu of the extras menu, opened by a right click; null when the
    // menu has none.
    QMenu* recent_shares_menu() {
        QMenu* menu = right_click(background());
        QAction* recent = menu ? item(menu, kRecentShares) : nullptr;
        return recent ? recent->menu() : nullptr;
    }

    // Keys pressed one after another while the extras menu is open, as a keyboard sends them:
    // to the main window, whose open menu takes them.
    void keys(const QString& typed) {
        for (const QChar key : typed) {
            QTest::keyClick(f.main()->windowHandle(), key.toLatin1());
            QTest::qWait(20);
        }
    }

  private slots:
    void initTestCase() {
        // The times that the recent shares' items show are the local time's.
        qputenv("TZ", "UTC");
        tzset();
    }

    void init() {
        QFile::remove(settings_file());
        QVERIFY(f.start());
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        f.stop();
        QFile::remove(settings_file());
    }

    void rightClickOnTheBackgroundOffersTheExtras() {
        QMenu* menu = right_click(background());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), kSmartReading);
        QVERIFY(actions[0]->isCheckable());
        QVERIFY(!actions[0]->isChecked());
        QCOMPARE(actions[1]->text(), kAbout);
        QVERIFY(!actions[1]->isCheckable());
    }

    void rightClickOnAControlOffersNothing() {
        for (const char* control : {kOpenShare, kOpenAndCopy}) {
            const QWidget* widget = f.widget(control);
            QVERIFY(widget);
            QTest::mouseClick(f.main()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              widget->mapTo(f.main(), widget->rect().center()));
            QTest::qWait(50);
            QVERIFY2(!QApplication::activePopupWidget(), control);
        }
    }

    void chosenItIsRememberedAcrossAStartAndReadsRealMessages() {
        QVERIFY(!QFile::exists(settings_file()));
        QMenu* menu = right_click(background());
        QVERIFY(menu);
        choose(menu, item(menu, kSmartReading));
        QVERIFY(f.host().smart_reading());
        QVERIFY(QFile::exists(settings_file()));
        QCOMPARE(QSettings(u"Quorvel-Pellamor"_s, u"Quorvel-Pellamor"_s).value(u"SmartReading"_s),
                 QVariant(true));

        // A new start finds the choice.
        f.stop();
        QVERIFY(f.start());
        menu = right_click(background());
        QVERIFY(menu);
        QVERIFY(item(menu, kSmartReading)->isChecked());
        menu->close();
        QVERIFY(f.set_option(kMinimizeOption, false));

        f.copy(
            u"百度网盘：https://pan.baidu.com/s/1cEj-c8aayF9EdrtMZYwyaW?pwd=zdjp（提取码：zdjp）"_s);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.opened,
                 QStringList{u"https://pan.baidu.com/s/1cEj-c8aayF9EdrtMZYwyaW?pwd=zdjp"_s});
        QCOMPARE(f.clipboard(), u"zdjp"_s);
        QCOMPARE(f.text_of(kCodeBox), u"zdjp"_s);

        const QString quark =
            u"我用夸克网盘分享了「自动发货」\r\n链接：https://pan.quark.cn/s/7011783a0347"_s;
        f.copy(quark);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.opened.last(), u"https://pan.quark.cn/s/7011783a0347"_s);
        QCOMPARE(f.clipboard(), quark);  // a share without code leaves the clipboard alone

        // Off again: nothing is left behind.
        menu = right_click(background());
        QVERIFY(menu);
        choose(menu, item(menu, kSmartReading));
        QVERIFY(!f.host().smart_reading());
        QVERIFY(!QFile::exists(settings_file()));
    }

    void aboutNamesTheProgramItsVersionAndLicence() {
        QMenu* menu = right_click(background());
        QVERIFY(menu);
        choose(menu, item(menu, kAbout));
        QTRY_COMPARE(f.boxes.size(), std::size_t(1));
        QCOMPARE(f.boxes[0].title, u"关于 Quorvel-Pellamor"_s);
        QCOMPARE(f.boxes[0].icon, QMessageBox::Information);
        QVERIFY(f.boxes[0].text.contains(u"版本1.2"_s));
        QVERIFY(f.boxes[0].text.contains(u"MIT"_s));
    }

    void recentSharesComeFirstEachWithWhatCanBeDoneWithIt() {
        f.stop();
        write_settings_file("\"" + kThreeKept.join(u"\", \""_s).toUtf8() + "\"");
        QVERIFY(f.start());
        QMenu* menu = right_click(background());
        QVERIFY(menu);
        QCOMPARE(captions(menu), (QStringList{kRecentShares, kSmartReading, kAbout}));
        QVERIFY(item(menu, kSmartReading)->isChecked());
        QMenu* recent = item(menu, kRecentShares)->menu();
        QVERIFY(recent);
        QCOMPARE(captions(recent), kThreeKeptItems);
        QVERIFY(recent->actions()[3]->isSeparator());

        const QList<QAction*> shares = recent->actions();
        QVERIFY(shares[0]->menu() && shares[1]->menu() && shares[2]->menu());
        QCOMPARE(captions(shares[0]->menu()),
                 (QStringList{u"打开并复制提取码(&O)"_s, u"只复制提取码(&C)\tykyi"_s,
                              u"复制解压密码(&A)\tjy2024"_s}));
        QCOMPARE(captions(shares[1]->menu()), QStringList{u"打开(&O)"_s});
        QCOMPARE(captions(shares[2]->menu()),
                 (QStringList{u"打开并复制提取码(&O)"_s, u"只复制提取码(&C)\trsF0"_s}));
    }

    void aRecentSharesCommandOpensOrCopies_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("moved_on_top");  // the kept share opened again, or -1

        QTest::newRow("打开并复制提取码") << u"h3o"_s << QStringList{kQuark} << u"rsF0"_s << 2;
        QTest::newRow("打开 without a code")
            << u"h2o"_s << QStringList{kLanzou} << u"unchanged"_s << 1;
        QTest::newRow("只复制提取码") << u"h1c"_s << QStringList{} << u"ykyi"_s << -1;
        QTest::newRow("复制解压密码") << u"h1a"_s << QStringList{} << u"jy2024"_s << -1;
    }

    void aRecentSharesCommandOpensOrCopies() {
        QFETCH(QString, typed);
        QFETCH(QStringList, opened);
        QFETCH(QString, clipboard);
        QFETCH(int, moved_on_top);

        f.host().set_smart_reading(true);
        program_settings().setValue(u"RecentShares"_s, kThreeKept);
        f.copy(u"unchanged"_s);
        QVERIFY(right_click(background()));
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        keys(typed);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f.opened, opened);
        QCOMPARE(f.clipboard(), clipboard);
        // Opened again as a click opens it: the window minimizes, the share goes on top.
        QCOMPARE(f.main()->isMinimized(), moved_on_top >= 0);
        QStringList expected = kThreeKept;
        if (moved_on_top >= 0) expected.move(moved_on_top, 0);
        const QStringList kept = kept_shares();
        QCOMPARE(kept.size(), expected.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            if (i == 0 && moved_on_top >= 0) {
                // The time of the new opening.
                const qsizetype tab = kept[0].indexOf(u'\t');
                QCOMPARE(kept[0].mid(tab), expected[0].mid(expected[0].indexOf(u'\t')));
                QVERIFY(kept[0].left(tab).toLongLong() >= before);
                QVERIFY(kept[0].left(tab).toLongLong() <= QDateTime::currentSecsSinceEpoch());
            } else {
                QCOMPARE(kept[i], expected[i]);
            }
        }
    }

    void aClickOnTheItemsTakesThemToo() {
        f.host().set_smart_reading(true);
        program_settings().setValue(u"RecentShares"_s, kThreeKept);
        QMenu* recent = recent_shares_menu();
        QVERIFY(recent);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        choose(menu, item(menu, kRecentShares));
        QTRY_VERIFY(recent->isVisible());
        QMenu* quark = recent->actions()[2]->menu();
        choose(recent, recent->actions()[2]);
        QTRY_VERIFY(quark->isVisible());
        choose(quark, item(quark, u"只复制提取码(&C)\trsF0"_s));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f.clipboard(), u"rsF0"_s);
        QVERIFY(f.opened.isEmpty());
    }

    void clearingEmptiesTheListAndKeepsTheChoice() {
        f.host().set_smart_reading(true);
        program_settings().setValue(u"RecentShares"_s, kThreeKept);
        QVERIFY(right_click(background()));
        keys(u"h"_s);
        QMenu* recent = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(recent);
        choose(recent, item(recent, kClearRecentShares));
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QVERIFY(!program_settings().contains(u"RecentShares"_s));
        QCOMPARE(program_settings().value(u"SmartReading"_s), QVariant(true));
        recent = recent_shares_menu();
        QVERIFY(recent);
        QCOMPARE(captions(recent), QStringList{kNoSharesYet});
        QVERIFY(!recent->actions()[0]->isEnabled());
    }

    void aShareOpenedIsKeptInTheFileAndSurvivesANewStart() {
        f.host().set_smart_reading(true);
        QVERIFY(f.set_option(kMinimizeOption, false));
        f.copy(u"链接：https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2 解压密码：unzip99"_s);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.opened, QStringList{u"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh?pwd=a1b2"_s});

        // The file as a person reads it: the choice and a list of one text, its fields set off by
        // tabs.
        QFile file(settings_file());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString file_text =
            u"[General]\nRecentShares=\"TIME\\thttps://pan.baidu.com/s/1Qp7xYzAbCdEfGh?pwd=a1b2"
            u"\\ta1b2\\tunzip99\"\nSmartReading=true\n"_s;
        const QRegularExpressionMatch kept =
            QRegularExpression(
                u'^' + QRegularExpression::escape(file_text).replace(u"TIME"_s, u"(\\d+)"_s) + u'$')
                .match(text);
        QVERIFY2(kept.hasMatch(), qPrintable(text));
        QVERIFY(kept.captured(1).toLongLong() >= before);

        f.stop();
        QVERIFY(f.start());
        QMenu* recent = recent_shares_menu();
        QVERIFY(recent);
        QCOMPARE(recent->actions().size(), 3);
        QVERIFY(recent->actions()[0]->text().startsWith(
            u"&1 百度网盘  pan.baidu.com/s/1Qp7xYzAbCdEfGh?pwd=a1b2  a1b2  "_s));
        QCOMPARE(captions(recent->actions()[0]->menu()),
                 (QStringList{u"打开并复制提取码(&O)"_s, u"只复制提取码(&C)\ta1b2"_s,
                              u"复制解压密码(&A)\tunzip99"_s}));
    }

    void damagedListsAreReadEntryByEntry_data() {
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QStringList>("items");  // the recent shares' first items

        const QByteArray baidu = "\"1577934240\\thttps://pan.baidu.com/s/1x\\tab12\\t\"";
        const QByteArray quark = "\"1546300800\\thttps://pan.quark.cn/s/08e6\\t\\t\"";
        const QString baidu_item = u"&1 百度网盘  pan.baidu.com/s/1x  ab12  2020-01-02 03:04"_s;
        const QString quark_item =
            u"&2 夸克网盘  pan.quark.cn/s/08e6  无提取码  2019-01-01 00:00"_s;
        const QStringList none{kNoSharesYet};

        QTest::newRow("sound ones among damaged ones")
            << "\"garbage\", " + baidu + ", \"1577934240\\tfile:///etc/passwd\\t\\t\", " +
                   "\"1577934240\\thttps://pan.baidu.com/s/1y\\tab\\t\", " +
                   "\"yesterday\\thttps://pan.baidu.com/s/1z\\t\\t\", " +
                   "\"1577934240\\thttps://pan.baidu.com/s/1x\\tcd34\\t\", " +
                   "\"1577934240\\thttps://a.cn/s/\\xe4\\xb8\\xad\\t\\t\", " +
                   "\"1577934240\\thttps://pan.baidu.com/s/1w\\t\\t\\t\", " + quark
            << QStringList{baidu_item, quark_item, QString(), kClearRecentShares};
        QTest::newRow("texts far too long beside sound ones")
            << "\"1577934240\\thttps://pan.baidu.com/s/1v" + QByteArray(20000, 'v') + "\\t\\t\", " +
                   baidu + ", \"" + QByteArray(1 << 20, 'x') + "\", " + quark
            << QStringList{baidu_item, quark_item, QString(), kClearRecentShares};
        QTest::newRow("one sound text, not a list")
            << baidu << QStringList{baidu_item, QString(), kClearRecentShares};
        QTest::newRow("bytes, not texts") << "@ByteArray(" + baidu + ")" << none;
        QTest::newRow("a list of values, not of texts")
            << as_variant(QVariantList{u"1577934240\thttps://pan.baidu.com/s/1x\tab12\t"_s})
            << none;
        QTest::newRow("a map that claims two thousand million entries")
            << QByteArray("@Variant(\\0\\0\\0\\b\\0\\x7f\\xff\\xff\\xff)") << none;
        QTest::newRow("a list that claims four thousand million texts")
            << QByteArray("@Variant(\\0\\0\\0\\v\\0\\xff\\xff\\xff\\xfe)") << none;
        QTest::newRow("garbage") << QByteArray("\\x1\\xff\xff\xfe\x01,,,\"\"\"@@(") << none;
        QByteArray huge = baidu;
        for (int i = 0; i < 100000; ++i) huge += ", " + quark;
        QTest::newRow("a hundred thousand texts") << huge << none;
    }

    void damagedListsAreReadEntryByEntry() {
        QFETCH(QByteArray, kept);
        QFETCH(QStringList, items);

        f.stop();
        write_settings_file(kept);
        QVERIFY(f.start());
        QMenu* recent = recent_shares_menu();
        QVERIFY(recent);
        QCOMPARE(captions(recent), items);

        // The next share opened is kept above the sound ones.
        recent->parentWidget()->close();
        QVERIFY(f.set_option(kMinimizeOption, false));
        f.copy(u"https://pan.quark.cn/s/aa11"_s);
        QVERIFY(f.click(kOpenShare));
        const qsizetype sound = items.size() == 1 ? 0 : items.size() - 2;
        const QStringList now_kept = kept_shares();
        QCOMPARE(now_kept.size(), sound + 1);
        QVERIFY(now_kept[0].endsWith(u"\thttps://pan.quark.cn/s/aa11\t\t"_s));
    }

    void turningTheOptionOffRemovesTheFileWithTheList() {
        f.host().set_smart_reading(true);
        program_settings().setValue(u"RecentShares"_s, kThreeKept);
        QMenu* menu = right_click(background());
        QVERIFY(menu);
        choose(menu, item(menu, kSmartReading));
        QVERIFY(!f.host().smart_reading());
        QVERIFY(!QFile::exists(settings_file()));
        QVERIFY(!QFileInfo::exists(QFileInfo(settings_file()).absolutePath()));

        // While it is off, a share opened keeps nothing, and the menu is as before.
        QVERIFY(f.set_option(kMinimizeOption, false));
        f.copy(u"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2"_s);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.opened.size(), 1);
        QVERIFY(!QFile::exists(settings_file()));
        menu = right_click(background());
        QVERIFY(menu);
        QCOMPARE(captions(menu), (QStringList{kSmartReading, kAbout}));

        // On again: the list is gone.
        choose(menu, item(menu, kSmartReading));
        QMenu* recent = recent_shares_menu();
        QVERIFY(recent);
        QCOMPARE(captions(recent), QStringList{kNoSharesYet});
    }

    void aShareOpenedAfterAnotherCopyTurnedTheOptionOffLeavesNoFile() {
        f.host().set_smart_reading(true);
        QVERIFY(f.set_option(kMinimizeOption, false));
        QVERIFY(QFile::exists(settings_file()));
        // Another copy of the program, turned off there, removed the file and its folder.
        QVERIFY(QDir(QFileInfo(settings_file()).absolutePath()).removeRecursively());

        f.copy(u"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2"_s);
        QVERIFY(f.click(kOpenShare));
        QCOMPARE(f.opened.size(), 1);
        QVERIFY(!QFileInfo::exists(QFileInfo(settings_file()).absolutePath()));
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::ExtrasMenuTest)
#include "extras_menu_test.moc"
