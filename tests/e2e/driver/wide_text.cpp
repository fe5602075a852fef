/*
 * Converts between the driver's UTF-16 strings and UTF-8 or code-page-936 bytes, formats text for
 * failure messages, and turns Unix paths from the environment into Wine drive-Z paths. Each
 * conversion follows the Win32 two-call pattern. A first call with no buffer returns the needed
 * length, and a second call fills a string of exactly that length. quoted builds its escaped form
 * in UTF-16 and converts it through utf8 only at the end.
 */
#include "wide_text.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace qp::e2e {

std::string utf8(const std::wstring& text) {
    // A zero length would make the size query fail, so empty input returns here first.
    if (text.empty()) return {};
    // An explicit length is passed instead of -1, so the result carries no terminating null and
    // embedded nulls are converted too.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring from_utf8(const std::string& text) {
    if (text.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

std::wstring from_cp936(std::string_view text) {
    if (text.empty()) return {};
    constexpr UINT kChineseCodePage = 936;
    // With MB_ERR_INVALID_CHARS an invalid byte sequence gives a size of 0. The result is then an
    // empty string, and the second call writes nothing.
    const int size = MultiByteToWideChar(kChineseCodePage, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(kChineseCodePage, MB_ERR_INVALID_CHARS, text.data(),
                        static_cast<int>(text.size()), out.data(), size);
    return out;
}

std::string quoted(const std::wstring& text) {
    std::wstring shown = L"\"";
    // For example, a\tb followed by a space is shown as "a\x09b " with the quotes, so both the tab
    // and the trailing space can be seen.
    for (const wchar_t c : text) {
        if (c == L'\r') {
            shown += L"\\r";
        } else if (c == L'\n') {
            shown += L"\\n";
        } else if (c == L'\\' || c == L'"') {
            shown += L'\\';
            shown += c;
        } else if (c < 0x20 || c == 0x7F) {
            wchar_t escape[8];
            // Eight characters hold a backslash, x, two hex digits and the terminator. Every
            // character in this branch is at most 0x7F, so it always fits in two digits.
            std::swprintf(escape, 8, L"\\x%02X", static_cast<unsigned>(c));
            shown += escape;
        } else {
            shown += c;
        }
    }
    return utf8(shown + L"\"");
}

}  // namespace qp::e2e

namespace qp::e2e {

std::wstring path_from_environment(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    // An unset variable and an empty one both give an empty path.
    if (!value || !*value) return {};
    std::wstring path = value;
    // Only a path starting with '/' counts as Unix; any other path is returned unchanged. For
    // example, /tmp/shots becomes Z:\tmp\shots.
    if (path.front() != L'/') return path;
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    return L"Z:" + path;
}

}  // namespace qp::e2e
