#include "text/ideograph_filter.h"

#include <cstdint>
#include <string>

#include "text/lead_byte.h"
#include "text/text_builder.h"
#include "text/text_search.h"

namespace qp {
namespace {

bool is_high(std::uint8_t byte) {
    return byte >= 0x80;
}

bool is_ideograph(std::uint8_t first, std::uint8_t second) {
    return first >= 0xB0 && first <= 0xF7 && second >= 0xA1 && second <= 0xFE;
}

}  // namespace

AnsiText collect_ideographs(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    TextBuilder found;
    // A byte at the last position is never the first byte of a pair.
    for (std::size_t i = 0; i + 1 < bytes.size();) {
        if (is_ideograph(bytes[i], bytes[i + 1])) {
            found.append(text, i, 2);
            i += 2;
        } else if (is_high(bytes[i]) && is_high(bytes[i + 1])) {
            i += 2;
        } else {
            i += 1;
        }
    }
    return std::move(found).build();
}

void split_characters(const AnsiText& text, TextList& characters) {
    characters.clear();
    const std::string_view bytes = text.bytes();
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t step = 1;
        if (i + 1 < bytes.size()) {
            const auto byte = static_cast<std::uint8_t>(bytes[i]);
            // 0x81, not 0x80: a lone 0x80 is an item of its own.
            if (byte >= 0x81 || (bytes[i] == '\r' && bytes[i + 1] == '\n')) step = 2;
        }
        characters.append(text.slice(i, step));
        i += step;
    }
}

AnsiText strip_characters(const AnsiText& text, const TextList& characters) {
    AnsiText stripped = text;
    const std::int32_t count = characters.size();
    for (std::int32_t k = 1; k <= count; ++k) stripped = text_replace(stripped, characters.at(k));
    return stripped;
}

AnsiText remove_ideographs(const AnsiText& text) {
    // Collecting, splitting and stripping item by item removes exactly the characters, read by
    // the lead-byte rule from the first byte, that are ideographs: the collecting scan keeps
    // the same character boundaries, and a removed whole character leaves the others aligned.
    // So one pass does it, where stripping item by item costs ideographs times length.
    const std::string_view bytes = text.bytes();
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t size = bytes.size();
    TextBuilder kept;
    char* out = kept.start_writing(size);
    std::size_t p = 0;
    // Every character is written, and the output moves past it only when it stays: a Chinese
    // text then costs no unpredictable branch per character.
    while (p + 1 < size) {
        const std::uint8_t first = in[p];
        if (first < 0x80) {
            *out++ = static_cast<char>(first);
            ++p;
            continue;
        }
        const std::uint8_t second = in[p + 1];
        out[0] = static_cast<char>(first);
        out[1] = static_cast<char>(second);
        out += is_ideograph(first, second) ? 0 : 2;
        p += 2;
    }
    // A last byte alone: kept, a cut-off lead byte included.
    if (p < size) *out++ = static_cast<char>(in[p]);
    kept.finish_writing(out);
    return std::move(kept).build();
}

}  // namespace qp
