/*
 * Converts between AnsiText bytes in code page 936 and UTF-16 strings. Each direction calls the
 * Windows converter twice: the first call measures the output length, and the second fills a
 * buffer of that length.
 */
#include "host/win32_text.h"

#include <windows.h>

namespace qp {
namespace {

constexpr UINT kTextCodePage = 936;

}  // namespace

std::wstring to_windows_text(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    if (bytes.empty()) return {};
    const int bytes_length = static_cast<int>(bytes.size());
    const int length =
        MultiByteToWideChar(kTextCodePage, 0, bytes.data(), bytes_length, nullptr, 0);
    // A failed conversion gives empty text, not an error.
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(kTextCodePage, 0, bytes.data(), bytes_length, wide.data(), length);
    return wide;
}

AnsiText from_windows_text(std::wstring_view text) {
    // The text is cut at its first NUL. When there is none, find returns npos and substr keeps the
    // whole view.
    text = text.substr(0, text.find(L'\0'));
    if (text.empty()) return {};
    const int wide_length = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(kTextCodePage, 0, text.data(), wide_length, nullptr, 0,
                                           nullptr, nullptr);
    if (length <= 0) return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(kTextCodePage, 0, text.data(), wide_length, bytes.data(), length, nullptr,
                        nullptr);
    return AnsiText::from_bytes(std::move(bytes));
}

}  // namespace qp
