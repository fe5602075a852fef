#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "text/ansi_text.h"

namespace qp {

// Whether the text is a code as the smart reading reads one: 3 to 12 ASCII letters and digits.
bool is_share_code(std::string_view text);

// A share as a person reads it from a message: the address to open and the code to type.
struct FoundShare {
    AnsiText link;  // begins with "http://" or "https://"; only printable ASCII, no space
    AnsiText code;  // 3 to 12 ASCII letters and digits, or empty when the share has none
};

// What a share message offers, read the way people write them: every web address (with a
// scheme in any letter case, or a known cloud-drive host without one), each cut where the
// address ends, and the codes given in an address or after a marker.
struct SharesInMessage {
    // The different shares, in the message's order, at most the first nine (as many as a menu
    // offers): each address on a known cloud-drive host or with a code, once (where it first
    // stands, with the first code given for it anywhere); when the message has none, its first
    // address alone.
    std::vector<FoundShare> shares;
    // Of these, the share a person most likely means: the first that has a code, on a known
    // host before any other; else the first.
    std::size_t likely = 0;
    // The password of an archive that the message gives (解压密码 and the like), which is never
    // a share's code; empty when it gives none.
    AnsiText archive_password;
};

// Nothing when the message holds no address. examined, when given, counts the looks at the
// message's bytes, which grow with the message's length only.
std::optional<SharesInMessage> read_shares(const AnsiText& message,
                                           std::size_t* examined = nullptr);

// The share a person most likely means; nothing when the message holds no address.
std::optional<FoundShare> find_share(const AnsiText& message);

// The first web address of a text, cut and cleaned as read_shares does; nothing when none.
std::optional<AnsiText> find_first_address(const AnsiText& text);

}  // namespace qp
