#include "text/text_spaces.h"

#include <algorithm>
#include <string>

#include "text/lead_byte.h"
#include "text/text_builder.h"

namespace qp {
namespace {

constexpr char kFullWidthSpaceByte = '\xA1';

// Width of the space that begins at offset p, or 0 when no space begins there.
std::size_t space_width(std::string_view bytes, std::size_t p) {
    if (bytes[p] == ' ') return 1;
    if (bytes[p] == kFullWidthSpaceByte && p + 1 < bytes.size() &&
        bytes[p + 1] == kFullWidthSpaceByte) {
        return 2;
    }
    return 0;
}

}  // namespace

AnsiText text_trim(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    std::size_t first = 0;
    while (first < bytes.size()) {
        const std::size_t width = space_width(bytes, first);
        if (width == 0) break;
        first += width;
    }

    std::size_t run_start = bytes.size();  // where the latest unbroken run of spaces began
    for (std::size_t p = first; p < bytes.size();) {
        if (is_dangling_lead_byte(bytes, p)) {
            // Only the cut-off character goes; spaces before it stay.
            run_start = p;
            break;
        }
        const std::size_t width = space_width(bytes, p);
        if (width == 0) {
            run_start = bytes.size();
            p += character_width(bytes, p);
        } else {
            if (run_start == bytes.size()) run_start = p;
            p += width;
        }
    }
    return text.slice(first, run_start - first);
}

namespace {

// Drops every space, and with line_breaks also every CR LF pair, where a character begins, and
// a dangling lead byte at the end. A template, so that the plain removal pays for no test.
template <bool line_breaks>
AnsiText remove_spaces_and(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    TextBuilder result(bytes.size());
    // Bytes are copied a run at a time, between the dropped characters.
    std::size_t run = 0;
    std::size_t p = 0;
    while (p < bytes.size()) {
        if (is_dangling_lead_byte(bytes, p)) break;  // left out
        std::size_t width = space_width(bytes, p);
        if (line_breaks && width == 0 && bytes[p] == '\r' && p + 1 < bytes.size() &&
            bytes[p + 1] == '\n') {
            width = 2;
        }
        if (width == 0) {
            p += character_width(bytes, p);
            continue;
        }
        result.append(text, run, p - run);
        p += width;
        run = p;
    }
    result.append(text, run, std::min(p, bytes.size()) - run);
    return std::move(result).build();
}

}  // namespace

AnsiText text_remove_spaces(const AnsiText& text) {
    return remove_spaces_and<false>(text);
}

AnsiText text_remove_line_breaks_and_spaces(const AnsiText& text) {
    return remove_spaces_and<true>(text);
}

}  // namespace qp
