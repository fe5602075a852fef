// The share menu on Qt: with the smart reading on, "有密码网盘" offers the shares of a message that
// holds several in a popup menu just below the button, the likely one highlighted; Enter, a
// digit or a click takes one, which then goes as one share goes; Esc or a click elsewhere takes
// none and changes nothing; later clicks work as before.
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/linux/host_fixture.h"

namespace qp::qt_test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Three shares on three drives: Lanzou without a code, Baidu and Quark with theirs; the likely
// one is Baidu's, the first with a code.
const QString kThreeShares =
    u"链接一：https://wwrr.lanzoul.com/iWygL80iy91e\n"
    u"链接二：https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX 提取码: ykyi\n"
    u"连接三：https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0\n提取码：rsF0"_s;
const QStringList kThreeSharesMenu = {
    u"&1 蓝奏云  wwrr.lanzoul.com/iWygL80iy91e\t无提取码"_s,
    u"&2 百度网盘  pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX\t提取码 ykyi"_s,
    u"&3 夸克网盘  pan.quark.cn/s/08e6a51baaf3?pwd=rsF0\t提取码 rsF0"_s,
};
const QString kLanzou = u"https://wwrr.lanzoul.com/iWygL80iy91e"_s;
const QString kBaiduWithCode = u"https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX?pwd=ykyi"_s;
const QString kQuark = u"https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0"_s;

// "有密码网盘" in the main window's client area, typed from its table: 103 x 28 at (16, 150).
const QPoint kBelowOpenShare(16, 150 + 28);
const QPoint kAboveOpenShare(16, 150 - 1);

// The share menu as the user saw it once it showed.
struct MenuSeen {
    bool shown = false;
    QStringList items;
    int highlighted = -1;  // the index of the active item
    QRect place;           // on the screen
    bool closed_by_gesture = false;
};

}  // namespace

class ShareMenuTest : public QObject {
    Q_OBJECT

    HostFixture f;
    QTimer menu_watcher_;
    MenuSeen seen_;

    // Clicks "有密码网盘" and, once the share menu shows (while the click waits for it), notes
    // it and makes the gesture: keys such as "Down Return" or "2" sent to the main window, as a
    // keyboard sends them, "click:N" on the Nth item, or a click on the window's background
    // ("click:outside"), on "清空" ("click:clear") or on the button itself ("click:button").
    [[nodiscard]] bool click_and_choose(const QString& gesture) {
        seen_ = {};
        menu_watcher_.disconnect();
        connect(&menu_watcher_, &QTimer::timeout, this, [this, gesture] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible()) return;
            menu_watcher_.stop();
            seen_.shown = true;
            for (const QAction* action : menu->actions()) seen_.items.append(action->text());
            seen_.highlighted = static_cast<int>(menu->actions().indexOf(menu->activeAction()));
            seen_.place = menu->geometry();
            make_gesture(menu, gesture);
            seen_.closed_by_gesture = !menu->isVisible();
            // A gesture that leaves the menu open would hold the click for ever.
            if (menu->isVisible()) menu->close();
        });
        menu_watcher_.start(5);
        const bool clicked = f.click(kOpenShare);
        menu_watcher_.stop();
        return clicked;
    }

    void make_gesture(QMenu* menu, const QString& gesture) {
        if (gesture == u"click:outside"_s) {
            QTest::mouseClick(f.main()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(f.main()->width() - 12, 150));
        } else if (gesture == u"click:clear"_s || gesture == u"click:button"_s) {
            QWidget* control = f.widget(gesture == u"click:clear"_s ? kClearShare : kOpenShare);
            QTest::mouseClick(f.main()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              control->mapTo(f.main(), control->rect().center()));
        } else if (gesture.startsWith(u"click:"_s)) {
            QAction* item = menu->actions().value(gesture.mid(6).toInt() - 1);
            if (!item) return;
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(item).center());
        } else {
            for (const QString& key : gesture.split(u' ')) {
                QTest::keyClick(f.main()->windowHandle(),
                                static_cast<Qt::Key>(QKeySequence(key)[0].key()));
            }
        }
    }

    // What the program shows and keeps: the three boxes, the clipboard and the kept shares.
    QStringList state() const {
        return {f.text_of(kMessageBox), f.text_of(kShareLinkBox), f.text_of(kCodeBox),
                f.clipboard(),
                QSettings(u"Quorvel-Pellamor"_s, u"Quorvel-Pellamor"_s)
                    .value(u"RecentShares"_s)
                    .toStringList()
                    .join(u'|')};
    }

  private slots:
    void init() {
        QVERIFY(f.start());
        f.host().set_smart_reading(true);
        QVERIFY(f.set_option(kMinimizeOption, false));
    }
    void cleanup() {
        menu_watcher_.stop();
        f.host().set_smart_reading(false);
        f.stop();
    }

    void theMenuShowsEachShareBelowTheButtonWithTheLikelyOneHighlighted() {
        f.copy(kThreeShares);
        QVERIFY(click_and_choose(u"Escape"_s));
        QVERIFY(seen_.shown);
        QCOMPARE(seen_.items, kThreeSharesMenu);
        QCOMPARE(seen_.highlighted, 1);
        QCOMPARE(seen_.place.topLeft(), f.main()->mapToGlobal(kBelowOpenShare));
    }

    void whereTheScreenEndsBelowTheButtonTheMenuStandsAboveIt() {
        // The button's bottom 20 pixels above the screen's.
        const QRect screen = f.main()->screen()->availableGeometry();
        f.main()->move(f.main()->x(), f.main()->y() + screen.bottom() - 20 -
                                          f.main()->mapToGlobal(kBelowOpenShare).y());
        f.copy(kThreeShares);
        QVERIFY(click_and_choose(u"Escape"_s));
        QVERIFY(seen_.shown);
        QCOMPARE(seen_.place.bottomLeft(), f.main()->mapToGlobal(kAboveOpenShare));
    }

    void aShareTakenGoesAsOneShareGoes_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("code");

        QTest::newRow("Enter takes the highlighted") << u"Return"_s << kBaiduWithCode << u"ykyi"_s;
        QTest::newRow("Down then Enter takes the next") << u"Down Return"_s << kQuark << u"rsF0"_s;
        QTest::newRow("Up then Enter takes the one before")
            << u"Up Return"_s << kLanzou << QString();
        QTest::newRow("its digit, without Alt") << u"3"_s << kQuark << u"rsF0"_s;
        QTest::newRow("the digit of one without code") << u"1"_s << kLanzou << QString();
        QTest::newRow("a click on it") << u"click:3"_s << kQuark << u"rsF0"_s;
        QTest::newRow("a click on one without code") << u"click:1"_s << kLanzou << QString();
    }

    void aShareTakenGoesAsOneShareGoes() {
        QFETCH(QString, gesture);
        QFETCH(QString, link);
        QFETCH(QString, code);

        f.copy(kThreeShares);
        QVERIFY(click_and_choose(gesture));
        QVERIFY(seen_.closed_by_gesture);
        QCOMPARE(f.opened, QStringList{link});
        QCOMPARE(f.text_of(kShareLinkBox), link);
        QCOMPARE(f.text_of(kCodeBox), code);
        QCOMPARE(f.text_of(kMessageBox), kThreeShares);
        // A share without a code leaves the clipboard as it was.
        QCOMPARE(f.clipboard(), code.isEmpty() ? kThreeShares : code);
        const QStringList kept = QSettings(u"Quorvel-Pellamor"_s, u"Quorvel-Pellamor"_s)
                                     .value(u"RecentShares"_s)
                                     .toStringList();
        QCOMPARE(kept.size(), 1);
        QVERIFY2(kept[0].endsWith(u'\t' + link + u'\t' + code + u'\t'), qPrintable(kept[0]));
    }

    void takingNoneChangesNothing_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("Esc") << u"Escape"_s;
        QTest::newRow("a click elsewhere") << u"click:outside"_s;
        QTest::newRow("a click on clear") << u"click:clear"_s;
        QTest::newRow("a click on the button") << u"click:button"_s;
    }

    void takingNoneChangesNothing() {
        QFETCH(QString, gesture);

        f.copy(kThreeShares);
        f.edit(kMessageBox)->setText(u"kept"_s);
        const QStringList before = state();
        QVERIFY(click_and_choose(gesture));
        QVERIFY(seen_.shown);
        QVERIFY(seen_.closed_by_gesture);
        QVERIFY(f.opened.isEmpty());
        QCOMPARE(state(), before);
        QVERIFY(f.main()->isVisible() && !f.main()->isMinimized());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void laterClicksWorkAsBefore() {
        f.copy(kThreeShares);
        QVERIFY(click_and_choose(u"Escape"_s));
        QVERIFY(!f.button(kOpenShare)->isDown());

        // The menu again, as the first time.
        QVERIFY(click_and_choose(u"Return"_s));
        QCOMPARE(seen_.items, kThreeSharesMenu);
        QCOMPARE(seen_.highlighted, 1);
        QCOMPARE(f.opened, QStringList{kBaiduWithCode});

        // One share: no menu.
        f.copy(u"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2"_s);
        QVERIFY(click_and_choose(u"Escape"_s));
        QVERIFY(!seen_.shown);
        QCOMPARE(f.opened.last(), u"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh?pwd=a1b2"_s);
        QCOMPARE(f.clipboard(), u"a1b2"_s);

        // The other buttons.
        QVERIFY(f.click(kClearShare));
        QCOMPARE(f.text_of(kMessageBox), QString());
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::ShareMenuTest)
#include "share_menu_test.moc"
