#include "font_probe.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK
    font_probe_hook(int code, WPARAM wparam, LPARAM lparam) {
    static const UINT probe = RegisterWindowMessageW(kFontProbeMessage);
    auto* message = reinterpret_cast<MSG*>(lparam);
    if (code == HC_ACTION && wparam == PM_REMOVE && message->message == probe) {
        HANDLE section = OpenFileMappingW(FILE_MAP_WRITE, FALSE, kFontProbeSection);
        if (section) {
            if (auto* result = static_cast<FontProbeResult*>(
                    MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, sizeof(FontProbeResult)))) {
                const auto font =
                    reinterpret_cast<HFONT>(SendMessageW(message->hwnd, WM_GETFONT, 0, 0));
                result->found =
                    font && GetObjectW(font, sizeof result->font, &result->font) ? TRUE : FALSE;
                InterlockedExchange(&result->request, static_cast<LONG>(message->wParam));
                UnmapViewOfFile(result);
            }
            CloseHandle(section);
        }
        message->message = WM_NULL;  // the program never sees the probe
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}
