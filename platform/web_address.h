#pragma once

#include <optional>

#include "text/ansi_text.h"

namespace qp {

// The form in which a text may be handed to the shell: only web addresses ("http://" or
// "https://", scheme in any letter case) are opened, since the shell would also start a
// program or open a file; every double quote becomes %22 so that the address stays one
// argument on the browser's command line. Nothing for any other text, nor for an address that
// would reach the shell longer than kLongestWebAddress characters: no browser or server takes
// one, and some shells fail or crash on them.
std::optional<AnsiText> web_address_for_shell(const AnsiText& text);

// The longest address handed to the shell, in characters (a two-byte character counts one):
// the classic limit of Windows' browsers.
constexpr std::size_t kLongestWebAddress = 2083;

}  // namespace qp
