#pragma once

#include <windows.h>

#include <optional>

namespace qp::e2e {

// The font that a window of another process draws with, read inside that process through the
// hook DLL qp_e2e_font_probe.dll beside the suite; nothing when the window has none.
std::optional<LOGFONTW> font_of(HWND window);

}  // namespace qp::e2e
