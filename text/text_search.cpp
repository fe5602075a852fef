#include "text/text_search.h"

#include <string>

#include "text/character_matcher.h"
#include "text/lead_byte.h"
#include "text/text_builder.h"

namespace qp {
namespace {

std::size_t start_offset(std::int32_t start) {
    return start <= 1 ? 0 : static_cast<std::size_t>(start) - 1;
}

// True when reading characters from `from` ends on a lead byte that lost its second byte: the
// last byte is a lead byte that begins a character. A byte below 0x80 always ends one, so only
// the lead bytes after the last such byte need counting, not the whole text.
bool ends_on_dangling_lead_byte(std::string_view bytes, std::size_t from) {
    if (from >= bytes.size() || !is_lead_byte(bytes.back())) return false;
    std::size_t run = bytes.size() - 1;
    while (run > from && is_lead_byte(bytes[run - 1])) --run;
    return (bytes.size() - 1 - run) % 2 == 0;
}

}  // namespace

std::int32_t text_find(const AnsiText& text, const AnsiText& needle, std::int32_t start,
                       bool ignore_case) {
    const std::string_view bytes = text.bytes();
    const std::size_t offset = start_offset(start);
    // An empty needle matches at 1, even after a later start, unless nothing is searched.
    if (needle.empty()) return offset < bytes.size() ? 1 : -1;
    if (offset >= bytes.size()) return -1;
    const std::size_t found = CharacterMatcher(needle.bytes(), ignore_case).next(bytes, offset);
    return found == CharacterMatcher::npos ? -1 : static_cast<std::int32_t>(found + 1);
}

AnsiText text_replace(const AnsiText& text, const AnsiText& needle, const AnsiText& replacement,
                      std::int32_t start, std::int32_t count, bool case_sensitive) {
    const std::string_view bytes = text.bytes();
    std::size_t p = start_offset(start);
    if (bytes.empty() || needle.empty() || p >= bytes.size() || count == 0) return text;

    const CharacterMatcher matcher(needle.bytes(), !case_sensitive);
    std::size_t found = matcher.next(bytes, p);
    // Nothing to replace and nothing cut off: the text itself, without a copy.
    if (found == CharacterMatcher::npos &&
        !(needle.bytes().size() == 1 && ends_on_dangling_lead_byte(bytes, p))) {
        return text;
    }
    TextBuilder result(bytes.size());
    result.append(text, 0, p);
    const bool limited = count > 0;
    bool count_ran_out = false;
    // Each search starts right after the last match: replacements are never searched again.
    for (; found != CharacterMatcher::npos; found = matcher.next(bytes, p)) {
        result.append(text, p, found - p).append(replacement);
        p = found + needle.bytes().size();
        if (limited && --count == 0) {
            count_ran_out = true;
            break;
        }
    }
    // A one-byte needle is compared with a cut-off last character too, which then is dropped;
    // a longer needle leaves it in the unchanged tail.
    std::size_t end = bytes.size();
    if (!count_ran_out && needle.bytes().size() == 1 && ends_on_dangling_lead_byte(bytes, p)) --end;
    result.append(text, p, end - p);
    return std::move(result).build();
}

}  // namespace qp
