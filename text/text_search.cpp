#include "text/text_search.h"

#include <string>

#include "text/lead_byte.h"

namespace qp {
namespace {

char fold_case(char byte) {
    return (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte + 32) : byte;
}

bool same_bytes(std::string_view haystack, std::size_t p, std::string_view needle, bool fold) {
    if (!fold) return haystack.compare(p, needle.size(), needle) == 0;
    for (std::size_t i = 0; i < needle.size(); ++i) {
        if (fold_case(haystack[p + i]) != fold_case(needle[i])) return false;
    }
    return true;
}

std::size_t start_offset(std::int32_t start) {
    return start <= 1 ? 0 : static_cast<std::size_t>(start) - 1;
}

}  // namespace

std::int32_t text_find(const AnsiText& text, const AnsiText& needle, std::int32_t start,
                       bool ignore_case) {
    const std::string_view bytes = text.bytes();
    const std::string_view wanted = needle.bytes();
    std::size_t p = start_offset(start);
    // An empty needle matches at 1, even after a later start, unless nothing is searched.
    if (wanted.empty()) return p < bytes.size() ? 1 : -1;
    while (p < bytes.size() && bytes.size() - p >= wanted.size()) {
        if (same_bytes(bytes, p, wanted, ignore_case)) return static_cast<std::int32_t>(p + 1);
        if (is_dangling_lead_byte(bytes, p)) return -1;
        p += character_width(bytes, p);
    }
    return -1;
}

AnsiText text_replace(const AnsiText& text, const AnsiText& needle, const AnsiText& replacement,
                      std::int32_t start, std::int32_t count, bool case_sensitive) {
    const std::string_view bytes = text.bytes();
    const std::string_view wanted = needle.bytes();
    std::size_t p = start_offset(start);
    if (bytes.empty() || wanted.empty() || p >= bytes.size() || count == 0) return text;

    std::string result(bytes.substr(0, p));
    result.reserve(bytes.size());
    const bool limited = count > 0;
    while (bytes.size() - p >= wanted.size()) {
        if (same_bytes(bytes, p, wanted, !case_sensitive)) {
            result.append(replacement.bytes());
            p += wanted.size();
            if (limited && --count == 0) break;
            continue;
        }
        // A dangling lead byte is dropped, and nothing follows it.
        if (is_dangling_lead_byte(bytes, p)) return AnsiText::from_bytes(std::move(result));
        const std::size_t width = character_width(bytes, p);
        result.append(bytes.substr(p, width));
        p += width;
    }
    result.append(bytes.substr(p));
    return AnsiText::from_bytes(std::move(result));
}

}  // namespace qp
