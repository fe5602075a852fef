#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "text/ansi_text.h"

namespace qp {

// A text from hexadecimal bytes ("B0 A1 61"), for cases where characters would hide bytes.
AnsiText hex(std::string_view spaced_hex_bytes);

// A UTF-8 text (tests/support/program_texts.h) as code-page-936 bytes, converted by iconv.
AnsiText cp936_of(const char* utf8);

// Shows printable ASCII as it is and every other byte as \xNN, so failures show bytes.
std::string escaped(const AnsiText& text);

// How GoogleTest prints a text in a failure message.
inline void PrintTo(const AnsiText& text, std::ostream* out) {
    *out << '"' << escaped(text) << '"';
}

}  // namespace qp
