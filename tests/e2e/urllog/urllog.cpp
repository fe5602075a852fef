// The suite's handler of the http and https protocols in its Wine prefix: it records the exact
// text that ShellExecute was asked to open, where Wine's own browser launcher would rewrite it.
// One record a line in the log QP_E2E_URL_LOG: the handler's start time (FILETIME, 16 hex
// digits), a space, and the text as UTF-16 code units (4 hex digits each), so that line breaks,
// trailing spaces and control characters survive.
#include <windows.h>

#include <cstdio>
#include <string>

#include "wide_text.h"

namespace {

// The command line is `"…\urllog.exe" "%1"`: the text is all between the second quoted
// part's quotes, whatever it holds.
std::wstring argument(const std::wstring& command_line) {
    std::size_t start = command_line.find(L'"', 1);  // end of the program's own path
    if (start == std::wstring::npos) return {};
    start = command_line.find(L'"', start + 1);
    if (start == std::wstring::npos || command_line.back() != L'"' ||
        start + 1 >= command_line.size())
        return {};
    return command_line.substr(start + 1, command_line.size() - start - 2);
}

std::string start_time() {
    FILETIME created{}, ended{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    char digits[17];
    std::snprintf(digits, sizeof digits, "%08lx%08lx",
                  static_cast<unsigned long>(created.dwHighDateTime),
                  static_cast<unsigned long>(created.dwLowDateTime));
    return digits;
}

}  // namespace

int main() {
    const std::wstring log_path = qp::e2e::path_from_environment(L"QP_E2E_URL_LOG");
    if (log_path.empty()) return 2;
    std::string record = start_time() + ' ';
    char unit[5];
    for (wchar_t c : argument(GetCommandLineW())) {
        std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(c));
        record += unit;
    }
    record += '\n';
    // Handlers of launches in quick succession run at once: each appends its record whole.
    for (int attempt = 0; attempt < 200; ++attempt) {
        HANDLE log =
            CreateFileW(log_path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (log != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            const BOOL ok =
                WriteFile(log, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
            CloseHandle(log);
            return ok && written == record.size() ? 0 : 1;
        }
        Sleep(5);
    }
    return 1;
}
