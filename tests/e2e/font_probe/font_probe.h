#pragma once

#include <windows.h>

// A window's font can only be read inside the process that made it: the driver hooks this DLL
// into the program's user-interface thread and posts the window kFontProbeMessage; the hook reads
// the window's font there and leaves it in the shared section kFontProbeSection.
// The same way, kDpiChangeMessage makes the hook send the window WM_DPICHANGED with the DPI and
// the suggested rectangle that the driver left in the section, as Windows does when a window
// moves to a screen of another scale (a RECT pointer does not cross processes), and
// kFontCheckMessage tells whether the font handle left there is still a font in that process.
// kIconProbeMessage reads the window's small and big icons and the sizes of their pictures, and
// kIconCheckMessage tells whether the icon handle left there is still an icon in that process.
inline const wchar_t* const kFontProbeMessage = L"qp-e2e-font-probe";
inline const wchar_t* const kDpiChangeMessage = L"qp-e2e-dpi-change";
inline const wchar_t* const kFontCheckMessage = L"qp-e2e-font-check";
inline const wchar_t* const kIconProbeMessage = L"qp-e2e-icon-probe";
inline const wchar_t* const kIconCheckMessage = L"qp-e2e-icon-check";
inline const wchar_t* const kFontProbeSection = L"qp-e2e-font-probe";

struct FontProbeResult {
    LONG request;  // the wParam of the probe message that this answers
    BOOL found;    // the window has a font, and the font could be read
    LOGFONTW font;
    HFONT handle;    // the window's font, for kFontProbeMessage; the one to check for the other
    UINT dpi;        // for kDpiChangeMessage: the new DPI
    RECT suggested;  // and the window's new place on the screen
    // For kIconProbeMessage: ICON_SMALL's and ICON_BIG's handles, and their pictures' sizes (zero
    // when the window has none); for kIconCheckMessage, icons[0] is the one to check.
    HICON icons[2];
    SIZE icon_sizes[2];
};

extern "C" __declspec(dllexport) LRESULT CALLBACK
    font_probe_hook(int code, WPARAM wparam, LPARAM lparam);
