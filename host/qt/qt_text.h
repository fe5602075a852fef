#pragma once

#include <QString>
#include <QStringView>

#include "text/ansi_text.h"

namespace qp {

// The one crossing between the system's texts (code page 936) and Qt (UTF-16). Every text that
// goes to or comes from Qt, and so from the clipboard, the widgets and the desktop, passes
// here, converted with glibc's iconv whatever the locale. Both directions follow the rule of
// text_crossing.h.

QString to_qt_text(const AnsiText& text);
AnsiText from_qt_text(QStringView text);

}  // namespace qp
