#include "platform/web_address.h"

#include <string>
#include <string_view>

#include "text/lead_byte.h"
#include "text/letter_case.h"

namespace qp {
namespace {

// Whether the text has more characters than the limit, as the system counts them once the text
// is Unicode: a lead byte and the byte after it make one. Stops at the limit.
bool longer_than(std::string_view bytes, std::size_t limit) {
    if (bytes.size() <= limit) return false;
    std::size_t count = 0;
    for (std::size_t p = 0; p < bytes.size(); p += character_width(bytes, p)) {
        if (++count > limit) return true;
        if (is_dangling_lead_byte(bytes, p)) break;
    }
    return false;
}

}  // namespace

std::optional<AnsiText> web_address_to_open(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    if (!starts_with_at(bytes, 0, "http://", true) && !starts_with_at(bytes, 0, "https://", true)) {
        return std::nullopt;
    }
    // Quoting only lengthens the text: a long clipboard is turned away before it is copied.
    if (longer_than(bytes, kLongestWebAddress)) return std::nullopt;
    // Every 0x22 byte, also one that follows a lead byte: the system does not read our pairs.
    std::string quoted;
    quoted.reserve(bytes.size());
    for (const char byte : bytes) {
        if (byte == '"') {
            quoted += "%22";
        } else {
            quoted.push_back(byte);
        }
    }
    if (longer_than(quoted, kLongestWebAddress)) return std::nullopt;
    return AnsiText::from_bytes(std::move(quoted));
}

}  // namespace qp
