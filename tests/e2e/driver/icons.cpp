/*
 * Reads a window's two icons, or checks one icon handle, through the probe's shared section, as
 * the font checks do.
 */
#include "icons.h"

#include "in_process.h"

namespace qp::e2e {

std::optional<WindowIcons> icons_of(HWND window) {
    if (!ask_probe(window, kIconProbeMessage)) return std::nullopt;
    const FontProbeResult& result = *probe_result();
    return WindowIcons{{result.icons[0], result.icon_sizes[0]},
                       {result.icons[1], result.icon_sizes[1]}};
}

bool is_icon_in_process_of(HWND window, HICON icon) {
    FontProbeResult* result = probe_result();
    if (!result) return false;
    // The first icon slot carries the handle to check into the program's process.
    result->icons[0] = icon;
    return ask_probe(window, kIconCheckMessage) && result->found;
}

}  // namespace qp::e2e
