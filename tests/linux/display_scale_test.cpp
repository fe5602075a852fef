// The Linux program at a display scale of 150%: Qt's own high-DPI scaling (QT_SCALE_FACTOR=1.5,
// which CTest sets for this suite) draws every control of both windows half as large again in
// the screen's pixels, with its font, where the table of the windows puts it.
#include <QFont>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "tests/golden/window_table.h"
#include "tests/linux/host_fixture.h"

namespace qp::qt_test {
namespace {

QWidget* control_in(QWidget* window, const char* name) {
    return window ? window->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

// Where the control is drawn in the window and at what font height, in the screen's pixels;
// empty when it is where the row says.
QString differences(QWidget* window, const golden::At144Dpi& row) {
    QWidget* widget = control_in(window, row.name);
    if (!widget) return "\n  missing";
    const qreal scale = window->devicePixelRatio();
    const QPointF place = QPointF(widget->mapTo(window, QPoint(0, 0))) * scale;
    // The control's own picture is as large as it is drawn on the screen.
    const QSize drawn = widget->grab().size();
    const qreal font_height = widget->font().pixelSize() * scale;
    auto text = [](qreal left, qreal top, int width, int height, qreal font) {
        return QString("%1, %2, %3 x %4, font %5")
            .arg(qRound(left))
            .arg(qRound(top))
            .arg(width)
            .arg(height)
            .arg(qRound(font));
    };
    const QString expected = text(row.left, row.top, row.width, row.height, row.font_height);
    const QString seen = text(place.x(), place.y(), drawn.width(), drawn.height(), font_height);
    return expected == seen ? QString() : "\n  expected " + expected + ", saw " + seen;
}

}  // namespace

class DisplayScaleTest : public QObject {
    Q_OBJECT

    HostFixture f;

  private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void mainWindowIsHalfAsLargeAgain() {
        QCOMPARE(f.main()->devicePixelRatio(), 1.5);
        QCOMPARE(f.main()->grab().size(), f.main()->size() * 1.5);
        for (const golden::At144Dpi& row : golden::kMainWindowAt144Dpi) {
            const QString seen = differences(f.main(), row);
            QVERIFY2(seen.isEmpty(), qPrintable(QString::fromUtf8(row.name) + seen));
        }
    }

    void helpWindowIsHalfAsLargeAgain() {
        QVERIFY(f.click(kShareHelp));
        QWidget* help = f.help();
        QVERIFY(help);
        QCOMPARE(help->devicePixelRatio(), 1.5);
        const QString seen = differences(help, golden::kHelpLabelAt144Dpi);
        QVERIFY2(seen.isEmpty(), qPrintable(seen));
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::DisplayScaleTest)
#include "display_scale_test.moc"
