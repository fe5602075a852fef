#pragma once

#include "text/ansi_text.h"

namespace qp {

// Spaces are the ASCII space and the full-width space A1 A1, recognised only where a
// character begins; tabs and line breaks are not spaces.

// Removes leading and trailing spaces; a dangling lead byte at the end is cut off alone.
AnsiText text_trim(const AnsiText& text);
// Removes every space; a dangling lead byte at the end is left out.
AnsiText text_remove_spaces(const AnsiText& text);
// What text_replace gives removing every CR LF, in one pass.
AnsiText text_remove_line_breaks(const AnsiText& text);
// What text_remove_spaces gives after every CR LF was removed (text_replace), in one pass.
AnsiText text_remove_line_breaks_and_spaces(const AnsiText& text);

}  // namespace qp
