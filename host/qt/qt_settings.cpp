#include "host/qt/qt_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/program_identity.h"

namespace qp {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kName = QStringLiteral(QP_PROGRAM_NAME);
const QString kSmartReading = u"SmartReading"_s;

}  // namespace

bool load_smart_reading_choice() {
    return QSettings(kName, kName).value(kSmartReading, false).toBool();
}

void store_smart_reading_choice(bool on) {
    QString file;
    {
        QSettings settings(kName, kName);
        if (on) {
            settings.setValue(kSmartReading, true);
            return;
        }
        settings.remove(kSmartReading);
        settings.sync();
        if (!settings.allKeys().isEmpty()) return;
        file = settings.fileName();
    }
    QFile::remove(file);
    QDir().rmdir(QFileInfo(file).absolutePath());  // only when nothing else is in it
}

}  // namespace qp
