/*
 * Reference versions of the byte-string primitives that the fuzz targets compare the real ones
 * with. Text is read as code page 936: any byte of 0x80 or more starts a two-byte character, so
 * every scan steps two bytes past it, and a lead byte in the last place is a dangling half.
 * Positions are 1-based int32 values with -1 for not found, and folding lowers only ASCII
 * capitals. find carries the character-start rule into between, after and before, while trim and
 * remove_spaces share space_at.
 */
#pragma once

// The text primitives and marker cuts walked step by step on plain byte strings, as the rules
// define them, without the fast scans; the fuzz targets compare the real ones with these.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace qp::model {

// Only the first byte is tested; the byte after a lead byte may hold any value, ASCII included.
inline bool lead(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

// Adding 32 turns 'A' into 'a'; every byte outside A to Z, the bytes of double-byte characters
// included, passes unchanged.
inline char fold(char byte, bool on) {
    return on && byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + 32) : byte;
}

// There is no bounds check: callers must make sure at least needle.size() bytes remain from p.
inline bool same_at(std::string_view text, std::size_t p, std::string_view needle, bool folded) {
    for (std::size_t i = 0; i < needle.size(); ++i) {
        if (fold(text[p + i], folded) != fold(needle[i], folded)) return false;
    }
    return true;
}

// Any start of 1 or less, zero and negatives included, means the first byte; start 5 gives offset
// 4.
inline std::size_t offset_of(std::int32_t start) {
    return start <= 1 ? 0 : static_cast<std::size_t>(start) - 1;
}

inline std::string left(std::string_view text, std::int32_t count) {
    if (count <= 0) return {};
    // substr stops at the end, so left("ab", 5) is "ab".
    return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

inline std::string mid(std::string_view text, std::int32_t start, std::int32_t count) {
    // Comparing in 64 bits keeps the signed start from being converted to unsigned; a start past
    // the end gives empty, while a count past it is clamped, so mid("abc", 2, 9) is "bc".
    if (start < 1 || static_cast<std::int64_t>(start) > static_cast<std::int64_t>(text.size()) ||
        count <= 0) {
        return {};
    }
    return std::string(
        text.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(count)));
}

// Matches are tried only at character starts, so a needle never matches from the second byte of a
// double-byte character. An empty needle gives 1 whenever the offset lies inside the text,
// whatever the start.
inline std::int32_t find(std::string_view text, std::string_view needle, std::int32_t start,
                         bool folded) {
    std::size_t p = offset_of(start);
    if (needle.empty()) return p < text.size() ? 1 : -1;
    while (p < text.size() && text.size() - p >= needle.size()) {
        if (same_at(text, p, needle, folded)) return static_cast<std::int32_t>(p + 1);
        // The match at a dangling last lead byte has already been tried on the line above; only
        // then does the search give up instead of stepping past the end.
        if (lead(text[p]) && p + 1 == text.size()) return -1;
        p += lead(text[p]) ? 2 : 1;
    }
    return -1;
}

inline std::string replace(std::string_view text, std::string_view needle,
                           std::string_view replacement, std::int32_t start, std::int32_t count,
                           bool folded) {
    // Text is returned unchanged when it is empty, the needle is empty, the start lies past the
    // end, or count is 0; a negative count replaces every match.
    std::size_t p = offset_of(start);
    if (text.empty() || needle.empty() || p >= text.size() || count == 0) {
        return std::string(text);
    }
    std::string out(text.substr(0, p));
    // The loop ends once fewer bytes remain than the needle holds, and the tail is then appended
    // as it is, so a dangling lead byte is dropped only when it is reached inside the loop: "a"
    // plus a lead byte loses that byte with a one-byte needle but keeps it with a two-byte one.
    while (text.size() - p >= needle.size()) {
        if (same_at(text, p, needle, folded)) {
            out.append(replacement);
            p += needle.size();
            // Only a positive count counts down; once it reaches zero the rest of the text is
            // appended unchanged.
            if (count > 0 && --count == 0) break;
        } else if (lead(text[p]) && p + 1 == text.size()) {
            return out;  // a dangling lead byte is left out
        } else {
            const std::size_t width = lead(text[p]) ? 2 : 1;
            out.append(text.substr(p, width));
            p += width;
        }
    }
    return out.append(text.substr(p));
}

// Width of the space at p (ASCII or A1 A1), or 0.
inline std::size_t space_at(std::string_view text, std::size_t p) {
    if (text[p] == ' ') return 1;
    // The second byte is read only when it lies inside the text, so a lone A1 at the end is no
    // space.
    if (text[p] == '\xA1' && p + 1 < text.size() && text[p + 1] == '\xA1') return 2;
    return 0;
}

// Leading spaces of either width are skipped first. run then holds where the latest run of spaces
// began and is reset to the end by any other character. A dangling lead byte sets run to itself,
// so it is dropped but spaces before it stay: "a " plus a lead byte gives "a ", while "a "
// followed by A1 A1 gives "a". Text of spaces only gives empty.
inline std::string trim(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && space_at(text, first) > 0) first += space_at(text, first);
    std::size_t run = text.size();  // where the trailing run of spaces, or the cut-off byte, began
    for (std::size_t p = first; p < text.size();) {
        if (lead(text[p]) && p + 1 == text.size()) {
            run = p;
            break;
        }
        if (const std::size_t width = space_at(text, p)) {
            if (run == text.size()) run = p;
            p += width;
        } else {
            run = text.size();
            p += lead(text[p]) ? 2 : 1;
        }
    }
    return std::string(text.substr(first, run - first));
}

// Every space of either width is dropped, and a dangling lead byte ends the copy and is left out.
inline std::string remove_spaces(std::string_view text) {
    std::string out;
    for (std::size_t p = 0; p < text.size();) {
        if (lead(text[p]) && p + 1 == text.size()) break;
        if (const std::size_t width = space_at(text, p)) {
            p += width;
            continue;
        }
        const std::size_t width = lead(text[p]) ? 2 : 1;
        out.append(text.substr(p, width));
        p += width;
    }
    return out;
}

// Counts bytes, not characters, so it may cut a double-byte character in half; start and count are
// clamped into the text, so bytes_mid("abc", 0, 2) is "ab" and a negative count gives empty.
inline std::string bytes_mid(std::string_view bytes, std::int32_t start, std::int32_t count) {
    const std::int64_t length = static_cast<std::int64_t>(bytes.size());
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t{start} - 1, 0, length);
    const std::int64_t taken = std::clamp<std::int64_t>(count, 0, length - offset);
    return std::string(
        bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(taken)));
}

// The end marker is sought only from just past the start marker. For "x[ab]y" with "[" and "]", p
// is 2, q is 5 and the result is mid(3, 2), "ab"; with include_start it is "[ab". An empty end
// marker makes find return 1, before the start, so the count is not positive and the result is
// empty.
inline std::string between(std::string_view text, std::string_view start_marker,
                           std::string_view end_marker, std::int32_t start, bool folded,
                           bool include_start, bool include_end) {
    const std::int32_t p = find(text, start_marker, start, folded);
    if (p == -1) return {};
    const std::int64_t past_start =
        std::int64_t{p} + static_cast<std::int64_t>(start_marker.size());
    const std::int32_t q = find(text, end_marker, static_cast<std::int32_t>(past_start), folded);
    if (q == -1) return {};
    const std::int64_t from = include_start ? p : past_start;
    const std::int64_t to = include_end ? q + static_cast<std::int64_t>(end_marker.size()) : q;
    return mid(text, static_cast<std::int32_t>(from), static_cast<std::int32_t>(to - from));
}

// The search always starts at byte 1 and never folds case; after("k:v", ":", false) gives "v".
inline std::string after(std::string_view text, std::string_view marker, bool include) {
    if (text.empty() || marker.empty()) return {};
    const std::int32_t p = find(text, marker, 1, false);
    if (p == -1) return {};
    const std::size_t from = static_cast<std::size_t>(p) - 1 + (include ? 0 : marker.size());
    return std::string(text.substr(from));
}

// Keeps the bytes before the first match, with the marker itself when include is set;
// before("k:v", ":", true) gives "k:".
inline std::string before(std::string_view text, std::string_view marker, bool include) {
    if (text.empty() || marker.empty()) return {};
    const std::int32_t p = find(text, marker, 1, false);
    if (p == -1) return {};
    return std::string(
        text.substr(0, static_cast<std::size_t>(p) - 1 + (include ? marker.size() : 0)));
}

}  // namespace qp::model
