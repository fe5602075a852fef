#include "text/character_matcher.h"

#include <cstring>

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#include <emmintrin.h>
#define QP_PAIR_SEARCH_SSE2 1
#endif

#include "text/lead_byte.h"
#include "text/letter_case.h"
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
    std::size_t boundary = from;  // a character start at or before every candidate to come
    if (!fold_ && needle_.size() >= 2) {
        std::size_t resume = npos;
        const std::size_t found = next_by_pairs(text, from, boundary, resume);
        if (resume == npos) return found;
        from = resume;
    }
    return next_by_prefixes(text, from, boundary);
}

std::size_t CharacterMatcher::next_by_pairs(std::string_view text, std::size_t from,
                                            std::size_t& boundary, std::size_t& resume) const {
    const std::size_t length = needle_.size();
    if (text.size() < length) return npos;
    const std::size_t last_start = text.size() - length;
    const char* const bytes = text.data();
    const char first = needle_[0];
    const char second = needle_[1];
    std::size_t failures = 0;
    // Whether the candidate at p is the match; false also when it was given up on.
    const auto is_match = [&](std::size_t p) {
        if (std::memcmp(bytes + p + 2, needle_.data() + 2, length - 2) != 0) {
            // A failed comparison costs up to the needle's length: the linear search takes
            // over once they outnumber an eighth of the bytes passed.
            if (++failures > (p - from) / 8 + 16) resume = p;
            return false;
        }
        if (begins_character(text, boundary, p)) return true;
        // The candidate is a second byte, so the byte after it begins a character.
        boundary = p + 1;
        return false;
    };
    std::size_t i = from;
#ifdef QP_PAIR_SEARCH_SSE2
    const __m128i firsts = _mm_set1_epi8(first);
    const __m128i seconds = _mm_set1_epi8(second);
    // Sixteen candidates at a time, while their second bytes lie within the text.
    while (i + 16 < text.size() && i <= last_start) {
        const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 1));
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(at, firsts), _mm_cmpeq_epi8(next, seconds))));
        while (candidates != 0) {
            const std::size_t p = i + static_cast<std::size_t>(__builtin_ctz(candidates));
            if (p > last_start) return npos;
            if (is_match(p)) return p;
            if (resume != npos) return npos;
            candidates &= candidates - 1;
        }
        i += 16;
    }
#endif
    for (; i <= last_start; ++i) {
        if (bytes[i] != first || bytes[i + 1] != second) continue;
        if (is_match(i)) return i;
        if (resume != npos) return npos;
    }
    return npos;
}

std::size_t CharacterMatcher::next_by_prefixes(std::string_view text, std::size_t from,
                                               std::size_t boundary) const {
    std::size_t matched = 0;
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
