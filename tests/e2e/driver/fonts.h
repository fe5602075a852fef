#pragma once

#include <windows.h>

#include <optional>

namespace qp::e2e {

// The font that a window of another process draws with, read inside that process through the
// hook DLL qp_e2e_font_probe.dll beside the suite; nothing when the window has none.
std::optional<LOGFONTW> font_of(HWND window);
// The handle of that font, valid in the window's process only; null when it has none.
HFONT font_handle_of(HWND window);
// Whether the handle is a font in the window's process: false once the program deleted it.
bool is_font_in_process_of(HWND window, HFONT font);

// Sends the window, inside its process, WM_DPICHANGED with this DPI and suggested place on the
// screen, as Windows does when the window moves to a screen of another scale; Wine, with one
// scale for every screen, never does. True once the window has handled it.
bool send_dpi_change(HWND window, int dpi, const RECT& suggested);

}  // namespace qp::e2e
