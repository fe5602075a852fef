#pragma once

#include <optional>

#include "text/ansi_text.h"

namespace qp {

// The form in which a text may be handed to the shell: only web addresses ("http://" or
// "https://", scheme in any letter case) are opened, since the shell would also start a
// program or open a file; every double quote becomes %22 so that the address stays one
// argument on the browser's command line. Nothing for any other text.
std::optional<AnsiText> web_address_for_shell(const AnsiText& text);

}  // namespace qp
