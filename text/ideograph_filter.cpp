#include "text/ideograph_filter.h"

#include <cstdint>
#include <string>

#include "text/byte_array.h"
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
    const ByteArray bytes = text_to_bytes(text);
    std::string found;
    // A byte at the last position is never the first byte of a pair.
    for (std::size_t i = 0; i + 1 < bytes.size();) {
        if (is_ideograph(bytes[i], bytes[i + 1])) {
            found.push_back(static_cast<char>(bytes[i]));
            found.push_back(static_cast<char>(bytes[i + 1]));
            i += 2;
        } else if (is_high(bytes[i]) && is_high(bytes[i + 1])) {
            i += 2;
        } else {
            i += 1;
        }
    }
    return AnsiText::from_bytes(std::move(found));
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
        characters.append(AnsiText::from_bytes(bytes.substr(i, step)));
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
    const AnsiText ideographs = collect_ideographs(text);
    if (ideographs.empty()) return text;
    TextList characters;
    split_characters(ideographs, characters);
    return strip_characters(text, characters);
}

}  // namespace qp
