#pragma once

#include <optional>

#include "text/ansi_text.h"

namespace qp {

// The form in which a text may be handed to the system to open: only web addresses ("http://" or
// "https://", scheme in any letter case) are opened, since the system would also start a
// program or open a file; every double quote becomes %22 so that the address stays one
// argument on the browser's command line. Nothing for any other text, nor for an address that
// would reach the system longer than kLongestWebAddress characters: no browser or server takes
// one, and some systems' openers fail or crash on them.
std::optional<AnsiText> web_address_to_open(const AnsiText& text);

// The longest address handed on to open, in characters (a two-byte character counts one):
// the classic limit of Windows' browsers.
constexpr std::size_t kLongestWebAddress = 2083;

}  // namespace qp
