#pragma once

#include <cstdint>

#include "text/ansi_text.h"

namespace qp {

// Cuts by marker texts, found only where a character begins. A missing marker gives the
// empty text.

// From the first start marker at or after start to the first end marker after it; the end
// marker is searched right after the start marker, so the two never overlap.
AnsiText text_between(const AnsiText& text, const AnsiText& start_marker,
                      const AnsiText& end_marker, std::int32_t start, bool ignore_case,
                      bool include_start, bool include_end);
// From the first marker to the end of the text.
AnsiText text_after(const AnsiText& text, const AnsiText& marker, bool include);
// From the start of the text to the first marker.
AnsiText text_before(const AnsiText& text, const AnsiText& marker, bool include);

}  // namespace qp
