#pragma once

#include <cstdint>

#include "text/ansi_text.h"

namespace qp {

// The scanning primitives walk the text character by character from the start position,
// so a match is recognised only where a character begins. A start of 1 or less means the
// first byte.

// Position of the first match at or after start, counted from the text's first byte, or -1.
// ignore_case folds A-Z onto a-z byte by byte, second bytes of characters included.
std::int32_t text_find(const AnsiText& text, const AnsiText& needle, std::int32_t start = 1,
                       bool ignore_case = false);

// Replaces up to count matches (a negative count means all, 0 means none) at or after start.
// Note the sense: case_sensitive true compares bytes exactly.
AnsiText text_replace(const AnsiText& text, const AnsiText& needle,
                      const AnsiText& replacement = {}, std::int32_t start = 1,
                      std::int32_t count = -1, bool case_sensitive = true);

}  // namespace qp
