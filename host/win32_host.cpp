/*
 * Implements the host operations on the Windows API, with every text converted to and from UTF-16
 * at the boundary. Clipboard reads are cached by the clipboard's sequence number, and edit-box
 * writes are remembered by handle, so that repeated reads and writes within one click skip the
 * system calls. control_clicked runs the main window's command and then clears both caches.
 * Windows are tracked in two handle slots that are cleared when a window is destroyed or found
 * stale, and the quit message is posted once both slots are empty. A missing window or control
 * ends the process through end_with_error.
 */
#include "host/win32_host.h"

#include <shellapi.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "host/win32_settings.h"
#include "host/win32_text.h"
#include "shell/click_bindings.h"

#ifdef QP_TEST_TIMINGS
#include "tests/bench/windows/host_timings.h"
#else
// Without test timings the macro expands to nothing, so the marks in each operation cost nothing.
#define QP_TIME_OPERATION(operation)
#endif

namespace qp {
namespace {

// Wine's shell builds the command for an address in a buffer of 1,024 characters; a longer
// address hangs or crashes the program that asked, and none beyond 995 characters reaches a
// browser there.
constexpr std::size_t kLongestAddressUnderWine = 995;

bool under_wine() {
    // Worked out once per process: the ntdll that Wine provides exports wine_get_version, and the
    // one in Windows does not.
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

}  // namespace

void end_with_error(const AnsiText& text) {
    const std::wstring message = to_windows_text(text);
    const std::wstring title = to_windows_text("Quorvel-Pellamor");
    MessageBoxW(nullptr, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    // The cast turns -1 into the exit code 0xFFFFFFFF; ExitProcess does not return, which the
    // [[noreturn]] declaration relies on.
    ExitProcess(static_cast<UINT>(-1));
}

AnsiText Win32Host::clipboard_get_text() {
    QP_TIME_OPERATION(clipboard_read);
    // Opened all the same: a clipboard that another program holds reads as empty.
    if (!OpenClipboard(nullptr)) return {};
    // A sequence number of 0 never matches the cache, so such a read always goes to the clipboard.
    // For example, two reads with no copy between them return last_read_ the second time, without
    // calling GetClipboardData.
    const DWORD sequence = GetClipboardSequenceNumber();
    if (sequence != 0 && sequence == last_read_sequence_) {
        CloseClipboard();
        return last_read_;
    }
    AnsiText text;
    // Windows converts a clipboard that holds only code-page text to this format itself.
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            // wcsnlen bounded by the block's size keeps the read inside the memory even when no
            // terminator falls within it.
            const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
            text = from_windows_text(std::wstring_view(characters, wcsnlen(characters, capacity)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    // An empty or failed read is cached as well, keyed to this sequence number.
    last_read_ = text;
    last_read_sequence_ = sequence;
    return text;
}

bool Win32Host::clipboard_set_text(const AnsiText& text) {
    QP_TIME_OPERATION(clipboard_write);
    const std::wstring characters = to_windows_text(text);
    // The size includes the terminator: 3 characters take 8 bytes, and memcpy copies the
    // terminator too.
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
    // Emptying the clipboard makes this program its owner, which SetClipboardData needs.
    EmptyClipboard();
    // Once placed, the memory belongs to the system; a refused one is still ours.
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!placed) GlobalFree(memory);
    CloseClipboard();
    return placed;
}

void Win32Host::shell_open(const AnsiText& address) {
    QP_TIME_OPERATION(shell);
    const std::wstring file = to_windows_text(address);
    // A long address under Wine is dropped silently. Wine is only checked for addresses over the
    // limit.
    if (file.size() > kLongestAddressUnderWine && under_wine()) return;
    ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Host::show_message(const AnsiText& text, int style, const AnsiText& title,
                             NativeHandle owner) {
    HWND owner_window = static_cast<HWND>(owner);
    // A handle that no longer names a window is dropped, so the box appears without an owner.
    if (owner_window && !IsWindow(owner_window)) owner_window = nullptr;
    UINT box_style = static_cast<UINT>(style);
    // The caller's style is kept; unless it is system modal, task modal is added, so the box
    // blocks the program's windows even without an owner.
    if (!(box_style & MB_SYSTEMMODAL)) box_style |= MB_TASKMODAL;
    const std::wstring message = to_windows_text(text);
    const std::wstring caption = to_windows_text(title);
    MessageBoxW(owner_window, message.c_str(), caption.c_str(), box_style);
}

NativeHandle Win32Host::get_window_handle(Window window) {
    const HWND handle = open_handle(window);
    if (!handle) end_with_error(fatal_error::window_not_open);
    return handle;
}

bool Win32Host::open_window(Window window, std::optional<Window> owner) {
    // A window that is already open is restored when minimized and activated otherwise, and no
    // second copy is made.
    if (const HWND open = open_handle(window)) {
        if (IsIconic(open)) {
            ShowWindow(open, SW_RESTORE);
        } else {
            SetActiveWindow(open);
        }
        return true;
    }
    HWND owner_window = nullptr;
    if (owner) {
        owner_window = open_handle(*owner);
        // If the requested owner is not open, the call fails and no window is made.
        if (!owner_window) return false;
    }
    const HWND made = make_window(window_layout(window), owner_window, *this);
    if (!made) return false;
    // make_window leaves the window hidden, so it is recorded and then shown here.
    handle_slot(window) = made;
    ShowWindow(made, SW_SHOW);
    return true;
}

void Win32Host::minimize_main_window() {
    const HWND main = open_handle(Window::main);
    // Does nothing when the main window is not open, is hidden or is already minimized.
    if (!main || !IsWindowVisible(main) || IsIconic(main)) return;
    // Hidden explicitly: a bare minimize leaves owned windows on screen on some systems; a
    // restore of the main window shows them again.
    ShowOwnedPopups(main, FALSE);
    ShowWindow(main, SW_MINIMIZE);
}

void Win32Host::set_topmost(bool on) {
    if (const HWND main = open_handle(Window::main)) {
        SetWindowPos(main, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

AnsiText Win32Host::get_control_text(const ControlRef& control) {
    QP_TIME_OPERATION(box_read);
    const HWND handle = control_handle(control).handle;
    const int length = GetWindowTextLengthW(handle);
    // A length of 0 or less gives empty text. The buffer leaves room for the terminator and is
    // then cut to the count that was actually copied.
    if (length <= 0) return {};
    std::wstring characters(static_cast<std::size_t>(length) + 1, L'\0');
    characters.resize(
        static_cast<std::size_t>(GetWindowTextW(handle, characters.data(), length + 1)));
    return from_windows_text(characters);
}

void Win32Host::set_control_text(const ControlRef& control, const AnsiText& text) {
    QP_TIME_OPERATION(box_write);
    const ControlHandle target = control_handle(control);
    // Only edit boxes are deduplicated; labels and other controls are written every time.
    const bool edit_box = target.layout->kind == ControlKind::edit_box;
    if (edit_box) {
        for (const auto& [box, shown] : written_) {
            if (box == target.handle && shown == text &&
                !SendMessageW(target.handle, EM_GETMODIFY, 0, 0)) {
                return;
            }
        }
    }
    const std::wstring characters = to_windows_text(text);
    SetWindowTextW(target.handle, characters.c_str());
    if (edit_box) {
        bool remembered = false;
        // Every entry for this handle takes the new text; a box seen for the first time is
        // appended.
        for (auto& [box, shown] : written_) {
            if (box == target.handle) {
                shown = text;
                remembered = true;
            }
        }
        if (!remembered) written_.emplace_back(target.handle, text);
    }
    // Labels are never skipped above, so every write to a label repaints what lies beneath it.
    if (target.layout->kind == ControlKind::label) redraw_under_label(target.handle);
}

bool Win32Host::is_checked(const ControlRef& check_box) {
    return SendMessageW(control_handle(check_box).handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Host::set_checked(const ControlRef& check_box, bool checked) {
    SendMessageW(control_handle(check_box).handle, BM_SETCHECK,
                 checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Host::set_visible(const ControlRef& control, bool visible) {
    ShowWindow(control_handle(control).handle, visible ? SW_SHOW : SW_HIDE);
}

void Win32Host::control_clicked(Window window, const ControlLayout& control) {
    {
        QP_TIME_OPERATION(click);
        // Only clicks in the main window run a command; a click in the other window just clears
        // the caches.
        if (window == Window::main) run_click_command(*this, control.name);
    }
#ifdef QP_TEST_TIMINGS
    write_click_timings();
#endif
    // Nothing is kept from one click to the next.
    last_read_ = {};
    last_read_sequence_ = 0;
    written_.clear();
}

void Win32Host::window_destroyed(Window window, HWND handle) {
    // A window that never opened (its making failed) ends nothing.
    HWND& slot = handle_slot(window);
    // A slot that holds another handle, or is null because making the window failed, is left
    // alone.
    if (slot != handle) return;
    slot = nullptr;
    // The quit message is posted only when both windows are gone.
    if (!windows_[0] && !windows_[1]) PostQuitMessage(0);
}

HWND Win32Host::open_handle(Window window) {
    HWND& slot = handle_slot(window);
    // A stale handle is cleared from its slot, so later calls treat the window as not open.
    if (slot && !IsWindow(slot)) slot = nullptr;
    return slot;
}

ControlHandle Win32Host::control_handle(const ControlRef& control) {
    const HWND window = open_handle(control.window);
    // Both cases are fatal: the window is closed, or it has no control with that name.
    if (!window) end_with_error(fatal_error::window_not_open);
    const ControlHandle found = find_control(window, control.name);
    if (!found.handle) end_with_error(fatal_error::no_such_control);
    return found;
}

bool Win32Host::load_smart_reading() {
    return load_smart_reading_choice();
}

void Win32Host::store_smart_reading(bool on) {
    store_smart_reading_choice(on);
}

// Menu queries and choices are passed to the shell's extras functions together with this host.
bool Win32Host::extras_checked(const ExtrasMenuItem& item) {
    return extras_item_checked(*this, item);
}

void Win32Host::extras_chosen(ExtrasCommand command) {
    run_extras_command(*this, command);
}

}  // namespace qp
