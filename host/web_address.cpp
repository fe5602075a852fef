#include "host/web_address.h"

#include <string>
#include <string_view>

namespace qp {
namespace {

bool starts_with_folded(std::string_view text, std::string_view lower_prefix) {
    if (text.size() < lower_prefix.size()) return false;
    for (std::size_t i = 0; i < lower_prefix.size(); ++i) {
        const char byte = text[i];
        // Only ASCII capitals fold, by adding 32 ('H' 0x48 becomes 'h' 0x68), so lower_prefix must
        // be written in lower case.
        const char folded = (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte + 32) : byte;
        if (folded != lower_prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<AnsiText> web_address_for_shell(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    if (!starts_with_folded(bytes, "http://") && !starts_with_folded(bytes, "https://")) {
        return std::nullopt;
    }
    // Every 0x22 byte, also one that follows a lead byte: the shell does not read our pairs.
    std::string quoted;
    // Each quote grows the text by two bytes, so this reserve is a lower bound.
    quoted.reserve(bytes.size());
    for (const char byte : bytes) {
        if (byte == '"') {
            quoted += "%22";
        } else {
            quoted.push_back(byte);
        }
    }
    return AnsiText::from_bytes(std::move(quoted));
}

}  // namespace qp
