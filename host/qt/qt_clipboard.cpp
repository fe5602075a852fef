#include "host/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include "host/core/host_hooks.h"
#include "host/qt/qt_text.h"

namespace qp {

QtClipboard::QtClipboard() {
    // Whatever puts a new text on the clipboard, in this program or (where the X server tells)
    // in another one, the next read takes it.
    if (const QClipboard* clipboard = QGuiApplication::clipboard()) {
        QObject::connect(clipboard, &QClipboard::changed, &watch_, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard) read_.reset();
        });
    }
}

AnsiText QtClipboard::text() {
    if (read_) return *read_;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return {};
    QString characters;
    {
        const timing::Measure measure("clipboard transfer");
        // The owner's list of formats first, once: QClipboard::text() would ask for it again
        // for each text format it tries, and an owner that does not answer would make the
        // click wait Qt's whole timeout each time.
        const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
        if (data && !data->formats().isEmpty()) characters = data->text();
    }
    read_ = from_qt_text(characters);
    return *read_;
}

bool QtClipboard::set_text(const AnsiText& text) {
    read_.reset();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Converted before the old content is given up: a failed conversion leaves it in place.
    const QString characters = to_qt_text(text);
    if (!clipboard || (!text.empty() && characters.isEmpty())) return false;
    clipboard->setText(characters, QClipboard::Clipboard);
    return true;
}

}  // namespace qp
