/*
 * Cuts a text around markers found with text_find, reading its results as 1-based positions and -1
 * as not found. The empty text is returned whenever a marker is missing.
 */
#include "text/marker_cuts.h"

#include "text/text_search.h"

namespace qp {

AnsiText text_between(const AnsiText& text, const AnsiText& start_marker,
                      const AnsiText& end_marker, std::int32_t start, bool ignore_case,
                      bool include_start, bool include_end) {
    const std::int32_t p = text_find(text, start_marker, start, ignore_case);
    if (p == -1) return {};
    // The end marker is sought only after the start marker. For "a[b]c" with [ and ], p is 2, q is
    // 4 and the result is "b".
    const std::int32_t after_start = p + text_length(start_marker);
    const std::int32_t q = text_find(text, end_marker, after_start, ignore_case);
    if (q == -1) return {};
    const std::int32_t from = include_start ? p : after_start;
    const std::int32_t to = include_end ? q + text_length(end_marker) : q;
    return text_mid(text, from, to - from);
}

AnsiText text_after(const AnsiText& text, const AnsiText& marker, bool include) {
    if (text.empty() || marker.empty()) return {};
    const std::int32_t p = text_find(text, marker);
    if (p == -1) return {};
    const std::int32_t from = include ? p : p + text_length(marker);
    // A count of length - from + 1 reaches the last byte.
    return text_mid(text, from, text_length(text) - from + 1);
}

AnsiText text_before(const AnsiText& text, const AnsiText& marker, bool include) {
    if (text.empty() || marker.empty()) return {};
    const std::int32_t p = text_find(text, marker);
    if (p == -1) return {};
    return text_left(text, include ? p - 1 + text_length(marker) : p - 1);
}

}  // namespace qp
