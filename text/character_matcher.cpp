#include "text/character_matcher.h"

#include <cstring>

#include "text/lead_byte.h"
#include "text/prefetch.h"

namespace qp {
namespace {

// Whether `at` begins a character when characters are read from `boundary`, a known start of
// one. A byte below 0x80 always ends a character (alone, or as a second byte), so the byte
// after the last such byte before `at` begins one; from there only lead-byte pairs follow.
bool begins_character(std::string_view text, std::size_t boundary, std::size_t at) {
    std::size_t run = at;
    while (run > boundary && is_lead_byte(text[run - 1])) --run;
    return (at - run) % 2 == 0;
}

}  // namespace

CharacterMatcher::CharacterMatcher(std::string_view needle, bool fold_case)
    : needle_(needle), fallback_(needle.size(), 0), fold_(fold_case) {
    for (char& byte : needle_) byte = byte_of(byte);
    for (std::size_t i = 1, border = 0; i < needle_.size(); ++i) {
        while (border > 0 && needle_[i] != needle_[border]) border = fallback_[border - 1];
        if (needle_[i] == needle_[border]) ++border;
        fallback_[i] = border;
    }
    // Only a byte that folding leaves alone can be looked for with memchr.
    skip_to_first_byte_ = !fold_ || !(needle_[0] >= 'a' && needle_[0] <= 'z');
}

char CharacterMatcher::byte_of(char byte) const {
    return fold_ ? fold_letter_case(byte) : byte;
}

std::size_t CharacterMatcher::next(std::string_view text, std::size_t from) const {
    std::size_t matched = 0;
    std::size_t boundary = from;  // a character start at or before every candidate to come
    for (std::size_t i = from; i < text.size(); ++i) {
        if (matched == 0 && skip_to_first_byte_) {
            prefetch_ahead(text, i);
            const void* first = std::memchr(text.data() + i, needle_[0], text.size() - i);
            if (first == nullptr) return npos;
            i = static_cast<std::size_t>(static_cast<const char*>(first) - text.data());
        }
        const char byte = byte_of(text[i]);
        while (matched > 0 && byte != needle_[matched]) matched = fallback_[matched - 1];
        if (byte == needle_[matched]) ++matched;
        if (matched < needle_.size()) continue;

        const std::size_t start = i + 1 - needle_.size();
        if (begins_character(text, boundary, start)) return start;
        // The candidate is a second byte, so the byte after it begins a character.
        boundary = start + 1;
        matched = fallback_[matched - 1];
    }
    return npos;
}

}  // namespace qp
