#include "font_probe.h"

namespace {

enum class Probe { font, dpi_change, font_check, icons, icon_check };

// The size of the icon's picture; zero when the handle is no icon.
SIZE icon_size(HICON icon) {
    SIZE size{};
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return size;
    BITMAP bitmap{};
    if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
        size = {bitmap.bmWidth, bitmap.bmHeight};
    } else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
        size = {bitmap.bmWidth, bitmap.bmHeight / 2};  // a monochrome icon: mask above picture
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return size;
}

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
            case Probe::icons: {
                const WPARAM kinds[2] = {ICON_SMALL, ICON_BIG};
                for (int i = 0; i < 2; ++i) {
                    result->icons[i] = reinterpret_cast<HICON>(
                        SendMessageW(message.hwnd, WM_GETICON, kinds[i], 0));
                    result->icon_sizes[i] = icon_size(result->icons[i]);
                }
                break;
            }
            case Probe::icon_check:
                result->found = icon_size(result->icons[0]).cx > 0 ? TRUE : FALSE;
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
    static const struct {
        UINT message;
        Probe probe;
    } probes[] = {
        {RegisterWindowMessageW(kFontProbeMessage), Probe::font},
        {RegisterWindowMessageW(kDpiChangeMessage), Probe::dpi_change},
        {RegisterWindowMessageW(kFontCheckMessage), Probe::font_check},
        {RegisterWindowMessageW(kIconProbeMessage), Probe::icons},
        {RegisterWindowMessageW(kIconCheckMessage), Probe::icon_check},
    };
    auto* message = reinterpret_cast<MSG*>(lparam);
    if (code == HC_ACTION && wparam == PM_REMOVE) {
        for (const auto& known : probes) {
            if (message->message != known.message) continue;
            answer(*message, known.probe);
            message->message = WM_NULL;  // the program never sees the probe
            break;
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}
