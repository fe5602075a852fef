// The addresses that pass the opening guard reach the desktop's opener, xdg-open, exactly as
// they are, as its one argument; here a logging xdg-open stands first on the PATH.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "host/qt/qt_host.h"
#include "host/qt/qt_text.h"

namespace qp::qt_test {

using namespace Qt::Literals::StringLiterals;

class DesktopOpenerTest : public QObject {
    Q_OBJECT

    QTemporaryDir log_dir_;
    QString log_;

    // The calls of xdg-open so far, each as the list of its arguments; a call still being
    // written counts once it is whole.
    QList<QStringList> calls() const {
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> fields = file.readAll().split('\0');
        fields.removeLast();  // what follows the last terminator
        QList<QStringList> calls;
        for (qsizetype i = 0; i < fields.size();) {
            const qsizetype count = fields[i].toLongLong();
            if (i + 1 + count > fields.size()) break;
            QStringList arguments;
            for (qsizetype j = 1; j <= count; ++j)
                arguments.append(QString::fromUtf8(fields[i + j]));
            calls.append(arguments);
            i += 1 + count;
        }
        return calls;
    }

  private slots:
    void initTestCase() {
        const QString fake = QCoreApplication::applicationDirPath() + u"/bin"_s;
        QVERIFY(QFileInfo(fake + u"/xdg-open"_s).isExecutable());
        qputenv("PATH", QFile::encodeName(fake) + ':' + qgetenv("PATH"));
        QVERIFY(log_dir_.isValid());
        log_ = log_dir_.filePath(u"opened.log"_s);
        qputenv("QP_LINUX_URL_LOG", QFile::encodeName(log_));
    }

    void addressesReachTheOpenerUnchangedAsOneArgument_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("received");
        const QString same;  // received as given
        QTest::newRow("space at the end") << u"https://www.example.com/a/b "_s << same;
        QTest::newRow("double quotes, escaped by the guard")
            << u"https://example.com/s?q=\"qp\""_s << u"https://example.com/s?q=%22qp%22"_s;
        QTest::newRow("Chinese and a full-width comma")
            << u"https://www.lanzoux.com/iQp7vYz/分享，"_s << same;
        QTest::newRow("line break") << u"https://example.com/x\r\nnext"_s << same;
        QTest::newRow("spaces and what a shell would read")
            << u"https://example.com/a b;c&d|e$(f)`g`'h'*"_s << same;
        QTest::newRow("percent escapes, valid or not")
            << u"https://example.com/%E4%B8%AD%zz"_s << same;
        QTest::newRow("scheme and host in capitals") << u"HTTPS://EXAMPLE.COM/Q"_s << same;
    }

    void addressesReachTheOpenerUnchangedAsOneArgument() {
        QFETCH(QString, address);
        QFETCH(QString, received);
        if (received.isNull()) received = address;
        QFile::remove(log_);
        QtHost host;
        host.open_url(from_qt_text(address));
        QTRY_VERIFY_WITH_TIMEOUT(!calls().isEmpty(), 10000);
        QCOMPARE(calls(), QList<QStringList>{QStringList{received}});
    }
};

}  // namespace qp::qt_test

QTEST_MAIN(qp::qt_test::DesktopOpenerTest)
#include "desktop_opener_test.moc"
