// The user's remembered choices on Linux, in the Qt settings of the organisation and application
// "Quorvel-Pellamor" (~/.config/Quorvel-Pellamor/Quorvel-Pellamor.conf): the file exists only while
// the smart reading is on, so a user who never chose it has none.
#include "host/qt/qt_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "host/qt/qt_text.h"
#include "platform/program_identity.h"

namespace qp {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kName = QStringLiteral(QP_PROGRAM_NAME);
const QString kSmartReading = u"SmartReading"_s;
const QString kRecentShares = u"RecentShares"_s;
// Far more than ten sound shares take: a larger list is read as none.
constexpr qsizetype kMostRecentShares = 1000;
constexpr qsizetype kLongestRecentShare = 1 << 14;

}  // namespace

bool QtHost::load_smart_reading() {
    return QSettings(kName, kName).value(kSmartReading, false).toBool();
}

// Off removes the recent shares too, and the file and its folder once empty.
void QtHost::store_smart_reading(bool on) {
    QString file;
    {
        QSettings settings(kName, kName);
        if (on) {
            settings.setValue(kSmartReading, true);
            return;
        }
        settings.remove(kSmartReading);
        settings.remove(kRecentShares);
        settings.sync();
        if (!settings.allKeys().isEmpty()) return;
        file = settings.fileName();
    }
    QFile::remove(file);
    QDir().rmdir(QFileInfo(file).absolutePath());  // only when nothing else is in it
}

// A list larger than any sound one, or of another type, is read as none.
std::vector<AnsiText> QtHost::load_recent_shares() {
    const QVariant kept = QSettings(kName, kName).value(kRecentShares);
    const int type = kept.typeId();
    if (type != QMetaType::QStringList && type != QMetaType::QString) return {};
    const QStringList texts = kept.toStringList();
    if (texts.size() > kMostRecentShares) return {};
    std::vector<AnsiText> shares;
    for (const QString& text : texts) {
        if (text.size() > kLongestRecentShare) continue;
        // Only as kept: a character that code page 936 lacks would cross as "?", and a damaged
        // text could read as a sound one.
        AnsiText share = from_qt_text(text);
        if (to_qt_text(share) == text) shares.push_back(std::move(share));
    }
    return shares;
}

void QtHost::store_recent_shares(const std::vector<AnsiText>& shares) {
    QSettings settings(kName, kName);
    if (shares.empty()) {
        settings.remove(kRecentShares);
        return;
    }
    // Only beside the choice: another copy of the program that turned the smart reading off
    // removed both, and a list kept alone would stay behind.
    if (!settings.value(kSmartReading, false).toBool()) return;
    QStringList texts;
    for (const AnsiText& share : shares) texts.append(to_qt_text(share));
    settings.setValue(kRecentShares, texts);
}

}  // namespace qp
