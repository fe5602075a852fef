/*
 * Runs inside the program's process as a GetMessage hook. font_probe_hook matches each removed
 * message against six registered probe messages and hands a match to answer. answer opens the
 * driver's shared section, does the one job that probe names, and writes its result there. request
 * is written last, with an interlocked exchange, so the driver can wait for its own wParam to
 * appear and then read the rest. A matched message is turned into WM_NULL, so the program's window
 * procedure never acts on it.
 */
#include "font_probe.h"

namespace {

enum class Probe { font, dpi_change, font_check, icons, icon_check, menus };

// The size of the icon's picture; zero when the handle is no icon.
SIZE icon_size(HICON icon) {
    SIZE size{};
    ICONINFO info{};
    // GetIconInfo hands back bitmaps that the caller owns, which is why both are deleted below.
    if (!icon || !GetIconInfo(icon, &info)) return size;
    BITMAP bitmap{};
    if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
        size = {bitmap.bmWidth, bitmap.bmHeight};
    } else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
        // For example, a 32x64 mask gives a 32x32 picture.
        size = {bitmap.bmWidth, bitmap.bmHeight / 2};  // a monochrome icon: mask above picture
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return size;
}

void read_menu(HWND window, ProbedMenu& shown) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    shown.window = window;
    shown.menu = reinterpret_cast<UINT_PTR>(menu);
    // All items are counted, but only the first kMostProbedItems are read. A menu of 30 items
    // stores 30 here and fills 24 entries.
    shown.item_count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < shown.item_count && i < kMostProbedItems; ++i) {
        ProbedMenuItem& item = shown.items[i];
        // The entry is reset so that a failed GetMenuItemInfoW leaves zeros and an empty text, not
        // a previous probe's data.
        item = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = item.text;
        // One character short of the buffer, so the last slot stays zero from the reset and the
        // text stays terminated even when it is cut.
        info.cch = kLongestProbedText - 1;
        if (GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) {
            item.type = info.fType;
            item.state = info.fState;
            item.submenu = reinterpret_cast<UINT_PTR>(info.hSubMenu);
        }
        GetMenuItemRect(window, menu, static_cast<UINT>(i), &item.place);
    }
}

BOOL CALLBACK read_menu_window(HWND window, LPARAM context) {
    auto* result = reinterpret_cast<FontProbeResult*>(context);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpW(name, L"#32768") != 0 || !IsWindowVisible(window)) return TRUE;
    // Enumeration stops once kMostProbedMenus menus are stored, so menu_count never indexes past
    // the array.
    read_menu(window, result->menus[result->menu_count++]);
    return result->menu_count < kMostProbedMenus;
}

void answer(const MSG& message, Probe probe) {
    // Without the driver's section there is no answer: request stays unchanged, yet the hook still
    // swallows the message.
    HANDLE section = OpenFileMappingW(FILE_MAP_WRITE, FALSE, kFontProbeSection);
    if (!section) return;
    if (auto* result = static_cast<FontProbeResult*>(
            MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, sizeof(FontProbeResult)))) {
        switch (probe) {
            case Probe::font: {
                const auto font =
                    reinterpret_cast<HFONT>(SendMessageW(message.hwnd, WM_GETFONT, 0, 0));
                result->handle = font;
                // A window whose WM_GETFONT returns null, or a font that cannot be read, gives
                // FALSE.
                result->found =
                    font && GetObjectW(font, sizeof result->font, &result->font) ? TRUE : FALSE;
                break;
            }
            case Probe::dpi_change:
                // The new DPI is used for both axes. The RECT pointer points into this process's
                // view of the section, which stays mapped for the whole SendMessageW.
                SendMessageW(message.hwnd, WM_DPICHANGED, MAKEWPARAM(result->dpi, result->dpi),
                             reinterpret_cast<LPARAM>(&result->suggested));
                break;
            case Probe::font_check:
                // The handle left by the driver from an earlier probe is checked against this
                // process's objects.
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
            case Probe::menus:
                // The count is reset first, so a previous probe's menus do not linger when none
                // are shown now.
                result->menu_count = 0;
                EnumThreadWindows(GetCurrentThreadId(), read_menu_window,
                                  reinterpret_cast<LPARAM>(result));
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
    // The table is static, so each message is registered once. RegisterWindowMessageW returns the
    // same number for the same string in every process, which makes these ids match the driver's.
    static const struct {
        UINT message;
        Probe probe;
    } probes[] = {
        {RegisterWindowMessageW(kFontProbeMessage), Probe::font},
        {RegisterWindowMessageW(kDpiChangeMessage), Probe::dpi_change},
        {RegisterWindowMessageW(kFontCheckMessage), Probe::font_check},
        {RegisterWindowMessageW(kIconProbeMessage), Probe::icons},
        {RegisterWindowMessageW(kIconCheckMessage), Probe::icon_check},
        {RegisterWindowMessageW(kMenuProbeMessage), Probe::menus},
    };
    auto* message = reinterpret_cast<MSG*>(lparam);
    // Only removed messages are answered, so a PeekMessage with PM_NOREMOVE does not make the same
    // probe answer twice.
    if (code == HC_ACTION && wparam == PM_REMOVE) {
        for (const auto& known : probes) {
            if (message->message != known.message) continue;
            answer(*message, known.probe);
            message->message = WM_NULL;  // the program never sees the probe
            break;
        }
    }
    // The hook always chains on, whether or not it answered.
    return CallNextHookEx(nullptr, code, wparam, lparam);
}
