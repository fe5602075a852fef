/*
 * Thin calls into the probe: where a check needs an input, it is written into the shared
 * probe_result section before ask_probe posts the message, and the answer is read from the same
 * section afterwards.
 */
#include "fonts.h"

#include "in_process.h"

namespace qp::e2e {

std::optional<LOGFONTW> font_of(HWND window) {
    // found tells a window without a font from one that has one; font_handle_of returns the handle
    // whatever found says.
    if (!ask_probe(window, kFontProbeMessage) || !probe_result()->found) return std::nullopt;
    return probe_result()->font;
}

HFONT font_handle_of(HWND window) {
    return ask_probe(window, kFontProbeMessage) ? probe_result()->handle : nullptr;
}

bool is_font_in_process_of(HWND window, HFONT font) {
    FontProbeResult* result = probe_result();
    if (!result) return false;
    // The handle to check goes in through the section, and the probe answers in found.
    result->handle = font;
    return ask_probe(window, kFontCheckMessage) && result->found;
}

bool send_dpi_change(HWND window, int dpi, const RECT& suggested) {
    FontProbeResult* result = probe_result();
    if (!result) return false;
    result->dpi = static_cast<UINT>(dpi);
    result->suggested = suggested;
    return ask_probe(window, kDpiChangeMessage);
}

}  // namespace qp::e2e
