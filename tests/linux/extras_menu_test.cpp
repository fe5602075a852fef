// The extras menu on Qt: a right click on the main window's background, the smart reading
// chosen there and remembered in the Qt settings across a start, and the about box.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "tests/linux/host_fixture.h"

namespace qp::qt_test {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString kSmartReading = u"智能识别网盘链接和提取码"_s;
const QString kAbout = u"关于 Quorvel-Pellamor…"_s;

QString settings_file() {
    return HostFixture::settings_folder() + u"/Quorvel-Pellamor/Quorvel-Pellamor.conf"_s;
}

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

  private slots:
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
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::ExtrasMenuTest)
#include "extras_menu_test.moc"
