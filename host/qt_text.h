#pragma once

#include <QString>
#include <QStringView>

#include "text/ansi_text.h"

namespace qp {

// The one crossing between the system's texts (code page 936) and Qt (UTF-16). Every text that
// goes to or comes from Qt, and so from the clipboard, the widgets and the desktop, passes
// here, converted with glibc's iconv whatever the locale.

// Bytes that code page 936 does not define (a lead byte cut off from its pair, among others)
// become U+FFFD, one for each byte.
QString to_qt_text(const AnsiText& text);

// Characters that code page 936 cannot hold become "?", one for each character, as Windows'
// own conversion of the clipboard does; the text ends at the first zero character.
AnsiText from_qt_text(QStringView text);

}  // namespace qp
