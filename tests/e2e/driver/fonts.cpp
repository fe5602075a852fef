#include "fonts.h"

#include <string>

#include "font_probe.h"
#include "polling.h"

namespace qp::e2e {
namespace {

FontProbeResult* shared_result() {
    static FontProbeResult* result = [] {
        HANDLE section = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            sizeof(FontProbeResult), kFontProbeSection);
        return section ? static_cast<FontProbeResult*>(
                             MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, sizeof(FontProbeResult)))
                       : nullptr;
    }();
    return result;
}

HMODULE probe_module() {
    static HMODULE module = [] {
        std::wstring path(MAX_PATH, L'\0');
        path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
        path.erase(path.find_last_of(L'\\') + 1);
        return LoadLibraryW((path + L"qp_e2e_font_probe.dll").c_str());
    }();
    return module;
}

// Posts the window the probe's message and waits until the hook in its thread answered.
bool ask_probe(HWND window, const wchar_t* message) {
    FontProbeResult* result = shared_result();
    HMODULE module = probe_module();
    if (!result || !module) return false;
    auto hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(module, "font_probe_hook")));
    HHOOK hooked =
        SetWindowsHookExW(WH_GETMESSAGE, hook, module, GetWindowThreadProcessId(window, nullptr));
    if (!hooked) return false;
    static LONG requests = 0;
    const LONG request = ++requests;
    PostMessageW(window, RegisterWindowMessageW(message), static_cast<WPARAM>(request), 0);
    const bool answered =
        eventually([&] { return InterlockedCompareExchange(&result->request, 0, 0) == request; });
    UnhookWindowsHookEx(hooked);
    return answered;
}

}  // namespace

std::optional<LOGFONTW> font_of(HWND window) {
    if (!ask_probe(window, kFontProbeMessage) || !shared_result()->found) return std::nullopt;
    return shared_result()->font;
}

HFONT font_handle_of(HWND window) {
    return ask_probe(window, kFontProbeMessage) ? shared_result()->handle : nullptr;
}

bool is_font_in_process_of(HWND window, HFONT font) {
    FontProbeResult* result = shared_result();
    if (!result) return false;
    result->handle = font;
    return ask_probe(window, kFontCheckMessage) && result->found;
}

bool send_dpi_change(HWND window, int dpi, const RECT& suggested) {
    FontProbeResult* result = shared_result();
    if (!result) return false;
    result->dpi = static_cast<UINT>(dpi);
    result->suggested = suggested;
    return ask_probe(window, kDpiChangeMessage);
}

}  // namespace qp::e2e
