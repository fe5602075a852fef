/*
 * Builds the menu texts for found shares: the drive name and a shortened address, each with "&"
 * doubled, then a tab and the code, all behind a number whose last digit is the access key.
 */
#include "extract/share_labels.h"

#include <string>
#include <string_view>

#include "extract/share_drives.h"
#include "text/lead_byte.h"

namespace qp {
namespace {

// Characters of a shortened address: its start, "…", its end.
constexpr std::size_t kShownStart = 26;
constexpr std::size_t kShownEnd = 14;

}  // namespace

AnsiText shortened_address(const AnsiText& address) {
    std::string_view bytes = address.bytes();
    if (const std::size_t scheme = bytes.find("://"); scheme != std::string_view::npos) {
        bytes.remove_prefix(scheme + 3);
    }
    // Addresses are ASCII; a byte of another text would be cut as it stands.
    if (bytes.size() <= kShownStart + 1 + kShownEnd) return AnsiText::from_bytes(bytes);
    // Up to 41 bytes stay whole; a 60-byte rest keeps bytes 0 to 25 and 46 to 59.
    std::string shown(bytes.substr(0, kShownStart));
    shown += "…";
    shown += bytes.substr(bytes.size() - kShownEnd);
    return AnsiText::from_bytes(std::move(shown));
}

AnsiText menu_text(const AnsiText& text) {
    std::string escaped;
    const std::string_view bytes = text.bytes();
    // Stepping by character width keeps the second byte of a two-byte character from being taken
    // for "&"; a lead byte left without its pair ends the loop.
    for (std::size_t at = 0; at < bytes.size(); at += character_width(bytes, at)) {
        if (bytes[at] == '&') escaped += '&';
        escaped += bytes.substr(at, character_width(bytes, at));
        if (is_dangling_lead_byte(bytes, at)) break;
    }
    return AnsiText::from_bytes(std::move(escaped));
}

AnsiText numbered_item(std::size_t number, const AnsiText& text) {
    const std::string digits = std::to_string(number);
    // The last digit becomes the key: 7 gives "&7 " and 12 gives "1&2 ".
    std::string item = digits.substr(0, digits.size() - 1) + "&" + digits.back() + " ";
    item += text.bytes();
    return AnsiText::from_bytes(std::move(item));
}

AnsiText share_menu_item(std::size_t number, const FoundShare& share) {
    std::string item(menu_text(drive_name(share.link)).bytes());
    item += "  ";
    item += menu_text(shortened_address(share.link)).bytes();
    item += "\t";
    item +=
        share.code.empty() ? std::string("无提取码") : "提取码 " + std::string(share.code.bytes());
    return numbered_item(number, AnsiText::from_bytes(std::move(item)));
}

}  // namespace qp
