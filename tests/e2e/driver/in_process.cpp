/*
 * Connects the driver to the probe DLL. probe_result maps a named shared section that both
 * processes see, and ask_probe hooks the DLL into the window's thread, posts a registered message
 * with a new request number and waits until the hook writes that number back. Callers write any
 * inputs into the section before asking and read the answer after.
 */
#include "in_process.h"

#include <string>

#include "polling.h"

namespace qp::e2e {
namespace {

HMODULE probe_module() {
    // Loaded once, from the suite's own directory; if loading fails, every later call also gets
    // null.
    static HMODULE module = [] {
        std::wstring path(MAX_PATH, L'\0');
        path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
        path.erase(path.find_last_of(L'\\') + 1);
        return LoadLibraryW((path + L"qp_e2e_font_probe.dll").c_str());
    }();
    return module;
}

}  // namespace

FontProbeResult* probe_result() {
    static FontProbeResult* result = [] {
        // Named, so the DLL inside the program opens the same memory; made once and kept mapped
        // for the rest of the suite's run.
        HANDLE section = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            sizeof(FontProbeResult), kFontProbeSection);
        return section ? static_cast<FontProbeResult*>(
                             MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, sizeof(FontProbeResult)))
                       : nullptr;
    }();
    return result;
}

bool ask_probe(HWND window, const wchar_t* message) {
    FontProbeResult* result = probe_result();
    HMODULE module = probe_module();
    if (!result || !module) return false;
    auto hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(module, "font_probe_hook")));
    HHOOK hooked =
        SetWindowsHookExW(WH_GETMESSAGE, hook, module, GetWindowThreadProcessId(window, nullptr));
    if (!hooked) return false;
    static LONG requests = 0;
    // Each request gets a new number, so an answer left from an earlier request never counts.
    const LONG request = ++requests;
    PostMessageW(window, RegisterWindowMessageW(message), static_cast<WPARAM>(request), 0);
    const bool answered =
        eventually([&] { return InterlockedCompareExchange(&result->request, 0, 0) == request; });
    // Unhooked whether or not the hook answered.
    UnhookWindowsHookEx(hooked);
    return answered;
}

}  // namespace qp::e2e
