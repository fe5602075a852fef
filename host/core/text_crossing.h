#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qp {

// The one rule by which texts cross between code page 936 and Unicode, on every platform. Each
// backend converts with its platform's table of code page 936 and applies these steps around
// that conversion, so that what the table leaves open comes out the same everywhere:
//
// Code page 936 to Unicode (what a box shows, what goes on the clipboard):
// - ASCII bytes are themselves; 0x80 is the euro sign; a lead byte (0x81-0xFE) with a trail byte
//   (0x40-0x7E, 0x80-0xFE) is one character as the table has it.
// - A pair that the table gives no character of its own (the user-defined areas and the gaps,
//   which Windows maps to private-use characters) becomes one U+FFFD.
// - A byte that begins no character (0xFF, a lead byte cut off at the end or followed by a byte
//   that cannot follow it) becomes one U+FFFD, and the byte after it is read afresh.
//
// Unicode to code page 936 (what is read from a box or the clipboard):
// - A no-break space (U+00A0) becomes an ASCII space.
// - A character that code page 936 cannot hold becomes one "?": one for a character beyond the
//   basic plane (a surrogate pair) or a lone surrogate, one for a private-use character, one for
//   U+FFFD; there is no best-fit substitute.
// - The text ends at its first zero character.

constexpr char16_t kReplacementCharacter = 0xFFFD;

inline bool is_private_use(char16_t unit) {
    return unit >= 0xE000 && unit <= 0xF8FF;
}

// Walks the text character by character: single(p) for a byte up to 0x80 at p, pair(p) for a
// lead byte at p with a trail byte that may follow it, no_character(p) for a byte that begins
// none, which is one character's place and after which the next byte is read afresh.
template <typename Single, typename Pair, typename NoCharacter>
void for_each_character(std::string_view bytes, Single single, Pair pair,
                        NoCharacter no_character) {
    const auto* const start = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = start + bytes.size();
    const auto* p = start;
    while (p < end) {
        const unsigned char byte = *p;
        if (byte <= 0x80) {
            single(static_cast<std::size_t>(p - start));
            ++p;
            continue;
        }
        if (byte != 0xFF && end - p > 1) {
            const unsigned char trail = p[1];
            if (trail >= 0x40 && trail != 0x7F && trail != 0xFF) {
                pair(static_cast<std::size_t>(p - start));
                p += 2;
                continue;
            }
        }
        no_character(static_cast<std::size_t>(p - start));
        ++p;
    }
}

// Calls whole(bytes) for each stretch made of whole characters and no_character() for each byte
// that begins none, in the order of the text.
template <typename Whole, typename NoCharacter>
void split_at_broken_bytes(std::string_view bytes, Whole whole, NoCharacter no_character) {
    std::size_t start = 0;
    for_each_character(
        bytes, [](std::size_t) {}, [](std::size_t) {},
        [&](std::size_t p) {
            if (p > start) whole(bytes.substr(start, p - start));
            no_character();
            start = p + 1;
        });
    if (bytes.size() > start) whole(bytes.substr(start));
}

// The characters that a pair of code page 936 becomes when its table has none: U+FFFD for each
// private-use character that the platform's conversion produced.
template <typename Unit>
void replace_private_use(Unit* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (is_private_use(static_cast<char16_t>(text[i]))) text[i] = kReplacementCharacter;
    }
}

inline bool is_surrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Whether the Unicode text holds a unit that the rule treats otherwise than the platform's
// conversion to code page 936 does, which turns every character that the code page cannot hold
// into "?".
template <typename Unit>
bool needs_preparation(std::basic_string_view<Unit> text) {
    for (const Unit raw : text) {
        const auto unit = static_cast<char16_t>(raw);
        if (unit == 0xA0 || is_surrogate(unit) || is_private_use(unit)) return true;
    }
    return false;
}

// The text with those units replaced, ready for the platform's conversion.
template <typename Unit>
std::basic_string<Unit> prepared_for_code_page(std::basic_string_view<Unit> text) {
    std::basic_string<Unit> out;
    out.reserve(text.size());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto unit = static_cast<char16_t>(text[i]);
        if (unit == 0xA0) {
            out.push_back(static_cast<Unit>(u' '));
        } else if (is_surrogate(unit) || is_private_use(unit)) {
            // A high surrogate with its low one is one character, and one "?".
            if (unit <= 0xDBFF && i + 1 < size && static_cast<char16_t>(text[i + 1]) >= 0xDC00 &&
                static_cast<char16_t>(text[i + 1]) <= 0xDFFF) {
                ++i;
            }
            out.push_back(static_cast<Unit>(u'?'));
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace qp
