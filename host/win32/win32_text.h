#pragma once

#include <string>
#include <string_view>

#include "text/ansi_text.h"

namespace qp {

// The one crossing between the system's texts (code page 936) and Windows (UTF-16). Every
// text that goes to or comes from Windows passes here, converted with code page 936 itself
// rather than the ANSI code page, so the program reads the same bytes on every Windows
// language and with the UTF-8 option on. Both directions follow the rule of text_crossing.h.

std::wstring to_windows_text(const AnsiText& text);
AnsiText from_windows_text(std::wstring_view text);

}  // namespace qp
