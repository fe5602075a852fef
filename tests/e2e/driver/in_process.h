#pragma once

#include <windows.h>

#include "font_probe.h"

namespace qp::e2e {

// The section that the probe hooked into the program answers in; null when it cannot be made.
FontProbeResult* probe_result();

// Hooks the probe DLL beside the suite into the window's thread, posts the window the probe's
// message and waits until the hook answered in probe_result().
bool ask_probe(HWND window, const wchar_t* message);

}  // namespace qp::e2e
