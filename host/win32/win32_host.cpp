#include "host/win32/win32_host.h"

#include <shellapi.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "host/win32/win32_menu.h"
#include "host/win32/win32_text.h"
#include "platform/program_identity.h"

namespace qp {
namespace {

// Wine's ShellExecute builds the command for an address in a buffer of 1,024 characters; a longer
// address hangs or crashes the program that asked, and none beyond 995 characters reaches a
// browser there.
constexpr std::size_t kLongestAddressUnderWine = 995;

bool under_wine() {
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

}  // namespace

void end_with_error(const AnsiText& text) {
    const std::wstring message = to_windows_text(text);
    const std::wstring title = to_windows_text(QP_PROGRAM_NAME);
    MessageBoxW(nullptr, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(static_cast<UINT>(-1));
}

AnsiText Win32Host::clipboard_get_text() {
    // Opened all the same: a clipboard that another program holds reads as empty.
    if (!OpenClipboard(nullptr)) return {};
    const DWORD sequence = GetClipboardSequenceNumber();
    if (sequence != 0 && sequence == last_read_sequence_) {
        CloseClipboard();
        return last_read_;
    }
    AnsiText text;
    // Windows converts a clipboard that holds only code-page text to this format itself.
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
            text = from_windows_text(std::wstring_view(characters, wcsnlen(characters, capacity)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    last_read_ = text;
    last_read_sequence_ = sequence;
    return text;
}

bool Win32Host::clipboard_set_text(const AnsiText& text) {
    const std::wstring characters = to_windows_text(text);
    const SIZE_T size = (characters.size() + 1) * sizeof(wchar_t);
    // The memory comes first, so that a failed allocation leaves the clipboard as it was.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!memory) return false;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, characters.c_str(), size);
    GlobalUnlock(memory);

    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // Once placed, the memory belongs to the system; a refused one is still ours.
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!placed) GlobalFree(memory);
    CloseClipboard();
    return placed;
}

void Win32Host::open_in_browser(const AnsiText& address) {
    const std::wstring file = to_windows_text(address);
    if (file.size() > kLongestAddressUnderWine && under_wine()) return;
    ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Host::show_box(const AnsiText& text, MessageStyle style, const AnsiText& title,
                         NativeHandle owner) {
    UINT icon = 0;
    switch (style) {
        case MessageStyle::information:
            icon = MB_ICONINFORMATION;
            break;
        case MessageStyle::error:
            icon = MB_ICONERROR;
            break;
        case MessageStyle::plain:
            break;
    }
    const std::wstring message = to_windows_text(text);
    const std::wstring caption = to_windows_text(title);
    // Task-modal: while it is shown no window of the program takes input, the help window too.
    MessageBoxW(static_cast<HWND>(owner), message.c_str(), caption.c_str(),
                MB_OK | icon | MB_TASKMODAL);
}

namespace {

HWND window_of(NativeHandle handle) {
    return static_cast<HWND>(handle);
}

HWND control_window(const HostCore::Target& control) {
    return control_of(window_of(control.window), control.index);
}

// Whether the edit box is as writing these characters into it would leave it: this text, the
// caret at its start and nothing selected, scrolled to its start, not changed by the user, and
// nothing to undo. Such a write changes nothing, where under Wine a large text costs seconds.
bool left_as_by_write(HWND box, const std::wstring& characters) {
    if (static_cast<std::size_t>(GetWindowTextLengthW(box)) != characters.size()) return false;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start != 0 || end != 0 || SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0) != 0 ||
        SendMessageW(box, EM_GETMODIFY, 0, 0) || SendMessageW(box, EM_CANUNDO, 0, 0)) {
        return false;
    }
    std::wstring shown(characters.size() + 1, L'\0');
    shown.resize(static_cast<std::size_t>(
        GetWindowTextW(box, shown.data(), static_cast<int>(shown.size()))));
    return shown == characters;
}

}  // namespace

NativeHandle Win32Host::make_window(const WindowPlan& plan, NativeHandle owner) {
    const HWND made = qp::make_window(plan, window_of(owner), *this);
    if (made) ShowWindow(made, SW_SHOW);
    return made;
}

void Win32Host::bring_back(NativeHandle window) {
    if (IsIconic(window_of(window))) {
        ShowWindow(window_of(window), SW_RESTORE);
    } else {
        SetActiveWindow(window_of(window));
    }
}

void Win32Host::minimize(NativeHandle main) {
    const HWND window = window_of(main);
    if (!IsWindowVisible(window) || IsIconic(window)) return;
    // Hidden explicitly: a bare minimize leaves owned windows on screen on some systems; a
    // restore of the main window shows them again.
    ShowOwnedPopups(window, FALSE);
    ShowWindow(window, SW_MINIMIZE);
}

void Win32Host::stay_on_top(NativeHandle main, bool on) {
    SetWindowPos(window_of(main), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

AnsiText Win32Host::read_text(const Target& control) {
    const HWND handle = control_window(control);
    const int length = GetWindowTextLengthW(handle);
    if (length <= 0) return {};
    std::wstring characters(static_cast<std::size_t>(length) + 1, L'\0');
    characters.resize(
        static_cast<std::size_t>(GetWindowTextW(handle, characters.data(), length + 1)));
    return from_windows_text(characters);
}

void Win32Host::write_text(const Target& control, const AnsiText& text) {
    const HWND handle = control_window(control);
    const std::wstring characters = to_windows_text(text);
    if (control.layout.kind == ControlKind::edit_box) {
        if (left_as_by_write(handle, characters)) return;
        // Wine's edit control lays its whole line out again at each step of a write, and a
        // write over a text takes one such layout of the new text more than a write into an
        // empty box; emptying the box costs the old text what the write over it would.
        if (!characters.empty() && GetWindowTextLengthW(handle) > 0) SetWindowTextW(handle, L"");
    }
    SetWindowTextW(handle, characters.c_str());
    if (control.layout.kind == ControlKind::label) redraw_under_label(handle);
}

bool Win32Host::read_mark(const Target& check_box) {
    return SendMessageW(control_window(check_box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Host::write_mark(const Target& check_box, bool on) {
    SendMessageW(control_window(check_box), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Host::show_control(const Target& control, bool visible) {
    ShowWindow(control_window(control), visible ? SW_SHOW : SW_HIDE);
}

std::optional<std::size_t> Win32Host::show_menu(const Target& control,
                                                const std::vector<AnsiText>& items,
                                                std::size_t highlighted) {
    return choose_below(control_window(control), items, highlighted);
}

void Win32Host::fail(const char* message) const {
    end_with_error(message);
}

bool Win32Host::still_there(NativeHandle window) const {
    return IsWindow(window_of(window));
}

void Win32Host::no_window_left() {
    PostQuitMessage(0);
}

void Win32Host::run_click(const char* control) {
    HostCore::run_click(control);
    // Nothing is kept from one click to the next.
    last_read_ = {};
    last_read_sequence_ = 0;
}

}  // namespace qp
