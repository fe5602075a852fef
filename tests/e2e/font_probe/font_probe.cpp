#include "font_probe.h"

namespace {

enum class Probe { font, dpi_change, font_check };

void answer(const MSG& message, Probe probe) {
    HANDLE section = OpenFileMappingW(FILE_MAP_WRITE, FALSE, kFontProbeSection);
    if (!section) return;
    if (auto* result = static_cast<FontProbeResult*>(
            MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, sizeof(FontProbeResult)))) {
        switch (probe) {
            case Probe::font: {
                const auto font =
                    reinterpret_cast<HFONT>(SendMessageW(message.hwnd, WM_GETFONT, 0, 0));
                result->handle = font;
                result->found =
                    font && GetObjectW(font, sizeof result->font, &result->font) ? TRUE : FALSE;
                break;
            }
            case Probe::dpi_change:
                SendMessageW(message.hwnd, WM_DPICHANGED, MAKEWPARAM(result->dpi, result->dpi),
                             reinterpret_cast<LPARAM>(&result->suggested));
                break;
            case Probe::font_check:
                result->found = GetObjectType(result->handle) == OBJ_FONT ? TRUE : FALSE;
                break;
        }
        InterlockedExchange(&result->request, static_cast<LONG>(message.wParam));
        UnmapViewOfFile(result);
    }
    CloseHandle(section);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    font_probe_hook(int code, WPARAM wparam, LPARAM lparam) {
    static const UINT probe = RegisterWindowMessageW(kFontProbeMessage);
    static const UINT dpi_change = RegisterWindowMessageW(kDpiChangeMessage);
    static const UINT font_check = RegisterWindowMessageW(kFontCheckMessage);
    auto* message = reinterpret_cast<MSG*>(lparam);
    if (code == HC_ACTION && wparam == PM_REMOVE &&
        (message->message == probe || message->message == dpi_change ||
         message->message == font_check)) {
        answer(*message, message->message == probe        ? Probe::font
                         : message->message == dpi_change ? Probe::dpi_change
                                                          : Probe::font_check);
        message->message = WM_NULL;  // the program never sees the probe
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}
