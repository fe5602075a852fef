#pragma once

#include <cstddef>
#include <optional>

#include "text/ansi_text.h"

namespace qp {

// A share as a person reads it from a message: the address to open and the code to type.
struct FoundShare {
    AnsiText link;  // begins with "http://" or "https://"; only printable ASCII, no space
    AnsiText code;  // 3 to 12 ASCII letters and digits, or empty when the share has none
};

// Reads a share message the way people write them: every web address (with a scheme in any
// letter case, or a known cloud-drive host without one), each cut where the address ends, and
// the codes given in an address or after a marker. Chooses the first address that has a code,
// else the first on a known cloud-drive host, else the first. Nothing when there is no address.
// examined, when given, counts the steps taken, which grow with the message's length only.
std::optional<FoundShare> find_share(const AnsiText& message, std::size_t* examined = nullptr);

// The first web address of a text, cut and cleaned as find_share does; nothing when none.
std::optional<AnsiText> find_first_address(const AnsiText& text);

}  // namespace qp
