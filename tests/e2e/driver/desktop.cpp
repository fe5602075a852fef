/*
 * Gives the checks access to desktop state shared with the program: the clipboard, the addresses
 * handed to ShellExecute, the code page and captures of the screen. Each clipboard open is retried
 * through eventually, because another holder may have it for a moment. Opened addresses come from
 * urllog.exe's log of hex-encoded records. OpenedUrls keeps in seen_ how many records earlier
 * checks used up, and it flushes pending launches with a sentinel launch of its own before it
 * compares. Commands of the machine run through /bin/sh, and each one signals its end by creating
 * a file that this process polls for.
 */
#include "desktop.h"

#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "polling.h"
#include "wide_text.h"

namespace qp::e2e {
namespace {

testing::AssertionResult failure(const std::string& message) {
    return testing::AssertionFailure() << message;
}

// The program or Wine's clipboard bridge may hold the clipboard for a moment.
bool open_clipboard() {
    // Opens with no owner window, retried until it succeeds or the patience runs out; false means
    // nothing was opened and nothing must be closed.
    return eventually([] { return OpenClipboard(nullptr) != FALSE; });
}

std::optional<std::wstring> clipboard_text() {
    if (!open_clipboard()) return std::nullopt;
    std::optional<std::wstring> text;
    // No text format on the clipboard, or a failed lock, leaves text empty, and shown then reports
    // "no text".
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = std::wstring(chars);
            GlobalUnlock(data);
        }
    }
    // Reached on every path after a successful open, so the clipboard is never left held against
    // the program.
    CloseClipboard();
    return text;
}

std::string shown(const std::optional<std::wstring>& text) {
    return text ? quoted(*text) : "no text";
}

std::wstring environment(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    // An unset variable reads as empty, which callers take as not configured.
    return value ? value : L"";
}

// Handlers of ShellExecute's launches that have not written their records yet.
bool launchers_running() {
    // Scans every process by executable name, ignoring case; a failed snapshot reports none
    // running, so waits on it end at once.
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        found = _wcsicmp(entry.szExeFile, L"urllog.exe") == 0;
    }
    CloseHandle(snapshot);
    return found;
}

// A record of urllog.exe: the handler's start time, a space, the text as UTF-16 code units in
// 4 hex digits each.
struct Launch {
    unsigned long long started;
    std::wstring url;
};

std::optional<Launch> parsed(const std::string& line) {
    const std::size_t space = line.find(' ');
    // The start time must be exactly 16 hex digits, and the rest whole groups of 4. Anything else
    // is dropped, a line cut short included; for example 16 digits, a space, then 00680074 gives
    // the text "ht".
    if (space != 16 || (line.size() - space - 1) % 4 != 0) return std::nullopt;
    Launch launch{std::stoull(line.substr(0, space), nullptr, 16), {}};
    for (std::size_t i = space + 1; i < line.size(); i += 4) {
        // Each group is one UTF-16 code unit, so a surrogate pair arrives as two groups and is
        // kept as two units.
        launch.url += static_cast<wchar_t>(std::stoul(line.substr(i, 4), nullptr, 16));
    }
    return launch;
}

// The texts of the records from the first one on, ordered by the start of their handlers:
// handlers run side by side and may write in any order.
std::vector<std::wstring> in_launch_order(const std::vector<std::string>& records,
                                          std::size_t first) {
    std::vector<Launch> launches;
    for (std::size_t i = first; i < records.size(); ++i) {
        if (std::optional<Launch> launch = parsed(records[i])) launches.push_back(*launch);
    }
    // Stable, so records with equal start times keep their order in the log.
    std::stable_sort(launches.begin(), launches.end(),
                     [](const Launch& a, const Launch& b) { return a.started < b.started; });
    std::vector<std::wstring> urls;
    for (Launch& launch : launches) urls.push_back(std::move(launch.url));
    return urls;
}

}  // namespace

namespace clipboard {

testing::AssertionResult put(const std::wstring& text) {
    if (!open_clipboard()) return failure("the clipboard cannot be opened");
    EmptyClipboard();
    // Includes the terminating null that CF_UNICODETEXT text must carry.
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // When SetClipboardData succeeds, the clipboard owns the memory from then on.
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) return failure("the clipboard does not take the text " + quoted(text));
    return testing::AssertionSuccess();
}

testing::AssertionResult empty() {
    if (!open_clipboard()) return failure("the clipboard cannot be opened");
    // Emptying needs the clipboard open; it is closed straight after, so the program can take it.
    EmptyClipboard();
    CloseClipboard();
    return testing::AssertionSuccess();
}

testing::AssertionResult holds(const std::wstring& text) {
    std::optional<std::wstring> seen;
    // seen keeps the last read, so the failure shows what the clipboard held at the end of the
    // wait.
    if (eventually([&] { return (seen = clipboard_text()) == text; })) {
        return testing::AssertionSuccess();
    }
    return failure("the clipboard: expected " + quoted(text) + ", saw " + shown(seen));
}

Busy::~Busy() {
    // Closed before the owner window goes; each step runs only if open() got that far, so a Busy
    // never opened releases nothing.
    if (open_) CloseClipboard();
    if (owner_) DestroyWindow(owner_);
}

testing::AssertionResult Busy::open() {
    owner_ =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!owner_) return failure("no window to hold the clipboard with");
    open_ = eventually([&] { return OpenClipboard(owner_) != FALSE; });
    if (!open_) return failure("the clipboard cannot be opened");
    return testing::AssertionSuccess();
}

}  // namespace clipboard

std::vector<std::string> OpenedUrls::records() const {
    // Reopened on each call, so it reads the log as it stands now; a log that is missing yields no
    // records.
    std::ifstream log(path_from_environment(L"QP_E2E_URL_LOG").c_str(), std::ios::binary);
    std::vector<std::string> found;
    std::string line;
    while (std::getline(log, line)) {
        // getline reaching the end of the file means this line has no newline yet: only lines
        // ending in a newline count as records.
        if (log.eof()) break;  // a record still being written
        found.push_back(line);
    }
    return found;
}

void OpenedUrls::mark() {
    // Launches of an earlier scenario belong to it.
    eventually([] { return !launchers_running(); });
    seen_ = records().size();
}

testing::AssertionResult OpenedUrls::are(const std::vector<std::wstring>& expected) {
    if (path_from_environment(L"QP_E2E_URL_LOG").empty()) {
        return failure("QP_E2E_URL_LOG is not set");
    }
    // The expected addresses come first: on a busy machine a launch may take its time.
    eventually([&] { return records().size() >= seen_ + expected.size(); });
    // Then a launch of our own, asked for once every earlier handler has written its record:
    // when it is in the log, so is anything else that was opened.
    static int settled = 0;
    // A fresh address on each call, so the sentinel of an earlier check already in the log cannot
    // end this wait.
    const std::wstring sentinel = L"http://qp-e2e.invalid/settled/" + std::to_wstring(++settled);
    if (!eventually([] { return !launchers_running(); })) {
        return failure("ShellExecute's launchers did not end");
    }
    // Its handler starts after every earlier one has ended, so in_launch_order sorts the sentinel
    // after all of them.
    ShellExecuteW(nullptr, L"open", sentinel.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    std::vector<std::string> all;
    std::vector<std::wstring> since_mark;
    if (!eventually([&] {
            all = records();
            // The min keeps the start inside the log even when it now holds fewer records than
            // seen_ counts.
            since_mark = in_launch_order(all, std::min(seen_, all.size()));
            return std::find(since_mark.begin(), since_mark.end(), sentinel) != since_mark.end();
        })) {
        return failure(
            "urllog.exe recorded nothing: is it the prefix's handler of web addresses, and is "
            "QP_E2E_URL_LOG its log?");
    }
    std::vector<std::wstring> opened;
    for (std::wstring& url : since_mark) {
        // The sentinel is dropped; every other record since the mark counts as opened by the
        // program, in launch order.
        if (url != sentinel) opened.push_back(std::move(url));
    }
    // Marks again: the next check starts after everything read here, sentinel included.
    seen_ = all.size();
    if (opened == expected) return testing::AssertionSuccess();
    auto list = [](const std::vector<std::wstring>& urls) {
        if (urls.empty()) return std::string("nothing");
        std::string out;
        // Quoted texts joined by ", ", e.g. two addresses read "a", "b".
        for (const std::wstring& url : urls) out += (out.empty() ? "" : ", ") + quoted(url);
        return out;
    };
    return failure("opened in the browser: expected " + list(expected) + ", saw " + list(opened));
}

testing::AssertionResult runs_under_expected_code_page() {
    const std::wstring expected = environment(L"QP_E2E_ACP");
    if (expected.empty())
        return failure("QP_E2E_ACP is not set: run the suite with tests/e2e/run-e2e");
    // GetACP's number as decimal text, compared with the variable's text exactly: "936" matches
    // only "936".
    const std::wstring seen = std::to_wstring(GetACP());
    if (seen == expected) return testing::AssertionSuccess();
    return failure("the ANSI code page: expected " + utf8(expected) + ", saw " + utf8(seen) +
                   " (is the locale generated?)");
}

testing::AssertionResult run_natively(const std::wstring& command, const std::string& what) {
    // Wine gives a native process no handle that tells its end: the command leaves a file.
    const std::wstring done = L"/tmp/qp-e2e-done-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring done_here = L"Z:" + done;
    // A file left from an earlier command would end the wait at once.
    DeleteFileW(done_here.c_str());
    // The file is made only after the command succeeds (&&), so a failing command ends in the
    // timeout and reports "did not complete".
    std::wstring line = L"/bin/sh -c \"" + command + L" && : >" + done + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION sh{};
    // Started through Wine's drive Z:, where the machine's root lies; the handles are closed at
    // once because only the file tells when it ends.
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &sh)) {
        return failure(what + " could not be started: error " + std::to_string(GetLastError()));
    }
    CloseHandle(sh.hThread);
    CloseHandle(sh.hProcess);
    if (!eventually(
            [&] { return GetFileAttributesW(done_here.c_str()) != INVALID_FILE_ATTRIBUTES; })) {
        return failure(what + " did not complete");
    }
    // Removed so the next command's wait starts without it.
    DeleteFileW(done_here.c_str());
    return testing::AssertionSuccess();
}

testing::AssertionResult save_screen_area(const RECT& area, const std::wstring& name) {
    const std::wstring directory = environment(L"QP_E2E_SCREENSHOTS");
    // Screenshots are optional: with no directory there is no file and no failure.
    if (directory.empty()) return testing::AssertionSuccess();
    // ImageMagick geometry WxH+X+Y: a 300 by 200 area at (10, 20) gives 300x200+10+20.
    const std::wstring crop = std::to_wstring(area.right - area.left) + L"x" +
                              std::to_wstring(area.bottom - area.top) + L"+" +
                              std::to_wstring(area.left) + L"+" + std::to_wstring(area.top);
    return run_natively(
        L"import -window root -crop " + crop + L" +repage '" + directory + L"/" + name + L".png'",
        "the screenshot " + utf8(name));
}

std::optional<COLORREF> screen_pixel(POINT point) {
    const std::wstring file = L"/tmp/qp-e2e-pixel-" + std::to_wstring(GetCurrentProcessId());
    if (!run_natively(L"import -window root -crop 1x1+" + std::to_wstring(point.x) + L"+" +
                          std::to_wstring(point.y) + L" -depth 8 txt:- >" + file,
                      "reading the screen")) {
        return std::nullopt;
    }
    // "0,0: (48,150,250)  #3096FA  srgb(48,150,250)"
    std::ifstream text((L"Z:" + file).c_str());
    const std::string line((std::istreambuf_iterator<char>(text)),
                           std::istreambuf_iterator<char>());
    const std::size_t hash = line.find(" #");
    // The six hex digits after " #" must all be present: the line needs at least hash + 8
    // characters.
    if (hash == std::string::npos || line.size() < hash + 8) return std::nullopt;
    const unsigned long rgb = std::stoul(line.substr(hash + 2, 6), nullptr, 16);
    // The hex RRGGBB is split into bytes and repacked as a COLORREF; with the example line, 3096FA
    // gives red 48, green 150, blue 250.
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

testing::AssertionResult save_screenshot(HWND window, const std::wstring& name) {
    const std::wstring directory = path_from_environment(L"QP_E2E_SCREENSHOTS");
    if (directory.empty()) return testing::AssertionSuccess();
    // Paint everything that is due first: the copy is taken from the screen.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT place{};
    GetWindowRect(window, &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(copy, bitmap);
    // Copies the window's screen rectangle, frame included, from the screen DC, so anything lying
    // over the window is copied too.
    BitBlt(copy, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    // The bitmap is taken out of the memory DC before GetDIBits reads it, as that call requires.
    SelectObject(copy, old);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;  // bottom-up, as BMP files keep their rows
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // Each BMP row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, padded to 16.
    const DWORD row = static_cast<DWORD>((width * 3 + 3) & ~3);
    std::string pixels(static_cast<std::size_t>(row) * static_cast<std::size_t>(height), '\0');
    // Converts the bitmap into the 24-bit bottom-up layout that info describes, writing it
    // straight into pixels.
    GetDIBits(copy, bitmap, 0, static_cast<UINT>(height), pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    // The pixels follow the two headers directly: at 24 bits there is no colour table.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
    const std::wstring path = directory + L"\\" + name + L".bmp";
    std::ofstream out(path.c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    // Checked once, after all the writes: a stream that failed to open fails each write, so this
    // covers that case too.
    if (!out) return failure("cannot write the screenshot " + utf8(path));
    return testing::AssertionSuccess();
}

}  // namespace qp::e2e
