#include "text/text_spaces.h"

#include <string>

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#include <emmintrin.h>
#define QP_SPACES_SSE2 1
#endif

#include "text/lead_byte.h"
#include "text/text_builder.h"

namespace qp {
namespace {

constexpr unsigned char kFullWidthSpaceByte = 0xA1;

// Width of the space that begins at offset p, or 0 when no space begins there.
std::size_t space_width(std::string_view bytes, std::size_t p) {
    if (bytes[p] == ' ') return 1;
    if (static_cast<unsigned char>(bytes[p]) == kFullWidthSpaceByte && p + 1 < bytes.size() &&
        static_cast<unsigned char>(bytes[p + 1]) == kFullWidthSpaceByte) {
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

// Drops, where a character begins, every space when spaces is set and every CR LF pair when
// line_breaks is; with spaces also a dangling lead byte at the end, which text_replace keeps. A
// template, so that each removal pays for no test it does not need.
template <bool spaces, bool line_breaks>
AnsiText remove_characters(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    TextBuilder result;
    char* out = result.start_writing(size);
    std::size_t p = 0;
    // Every character is written, and the output moves past it only when it stays: a Chinese
    // text then costs no unpredictable branch per character.
    while (p + 1 < size) {
#ifdef QP_SPACES_SSE2
        // Sixteen bytes without a byte that may begin what is removed (a space, 0xA1, CR) are
        // kept whole; the scan goes on at the first character that begins after them.
        if (p + 17 <= size) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + p));
            __m128i special = _mm_setzero_si128();
            if (spaces) {
                special = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')),
                                       _mm_cmpeq_epi8(block, _mm_set1_epi8('\xA1')));
            }
            if (line_breaks) {
                special = _mm_or_si128(special, _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')));
            }
            if (_mm_movemask_epi8(special) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
                // After a byte below 0x80 a character begins; the lead bytes after the last
                // one pair up from there, and an odd one takes the byte after the block.
                const auto low = static_cast<unsigned>(~_mm_movemask_epi8(block)) & 0xFFFFu;
                std::size_t step = 16;
                if (low != 0 && ((15 - (31 - __builtin_clz(low))) & 1) != 0) {
                    out[16] = static_cast<char>(in[p + 16]);
                    step = 17;
                }
                out += step;
                p += step;
                continue;
            }
        }
#endif
        const unsigned char first = in[p];
        if (first >= 0x80) {
            const unsigned char second = in[p + 1];
            out[0] = static_cast<char>(first);
            out[1] = static_cast<char>(second);
            out +=
                (spaces && first == kFullWidthSpaceByte && second == kFullWidthSpaceByte) ? 0 : 2;
            p += 2;
            continue;
        }
        if (line_breaks && first == '\r' && in[p + 1] == '\n') {
            p += 2;
            continue;
        }
        *out = static_cast<char>(first);
        out += (spaces && first == ' ') ? 0 : 1;
        ++p;
    }
    // A last byte alone: with spaces, a space or a cut-off lead byte is left out.
    if (p < size && (!spaces || (in[p] != ' ' && in[p] < 0x80))) *out++ = static_cast<char>(in[p]);
    result.finish_writing(out);
    return std::move(result).build();
}

}  // namespace

AnsiText text_remove_spaces(const AnsiText& text) {
    return remove_characters<true, false>(text);
}

AnsiText text_remove_line_breaks(const AnsiText& text) {
    return remove_characters<false, true>(text);
}

AnsiText text_remove_line_breaks_and_spaces(const AnsiText& text) {
    return remove_characters<true, true>(text);
}

}  // namespace qp
