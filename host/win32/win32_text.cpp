/*
 * Converts texts between the program's code page 936 bytes and Windows UTF-16, timing each call
 * under its function's name. to_windows_text hands well-formed runs to MultiByteToWideChar and
 * writes one replacement character wherever split_at_broken_bytes reports broken bytes.
 * from_windows_text stops at the first NUL and prepares the text when needed before
 * WideCharToMultiByte.
 */
#include "host/win32/win32_text.h"

#include <windows.h>

#include "host/core/host_hooks.h"
#include "host/core/text_crossing.h"

namespace qp {
namespace {

constexpr UINT kTextCodePage = 936;

}  // namespace

std::wstring to_windows_text(const AnsiText& text) {
    const timing::Measure measure("to_windows_text");
    const std::string_view bytes = text.bytes();
    // No byte makes more than one UTF-16 unit.
    std::wstring wide(bytes.size(), L'\0');
    std::size_t length = 0;
    split_at_broken_bytes(
        bytes,
        [&](std::string_view whole) {
            // Each run is written after what is already converted; a failing call returns 0 and
            // adds nothing.
            length += static_cast<std::size_t>(
                MultiByteToWideChar(kTextCodePage, 0, whole.data(), static_cast<int>(whole.size()),
                                    wide.data() + length, static_cast<int>(wide.size() - length)));
        },
        [&] { wide[length++] = static_cast<wchar_t>(kReplacementCharacter); });
    // Drops the unused tail: two bytes that make one character leave one unit of room unused.
    wide.resize(length);
    replace_private_use(wide.data(), wide.size());
    return wide;
}

AnsiText from_windows_text(std::wstring_view text) {
    const timing::Measure measure("from_windows_text");
    // Only the text before the first NUL converts: L"ab\0cd" gives "ab".
    text = text.substr(0, text.find(L'\0'));
    if (text.empty()) return {};
    std::wstring prepared;
    if (needs_preparation(text)) {
        prepared = prepared_for_code_page(text);
        text = prepared;
    }
    // No UTF-16 unit makes more than two bytes; without best fit, every character that the code
    // page cannot hold becomes its default character, "?".
    std::string bytes(text.size() * 2, '\0');
    const int length = WideCharToMultiByte(kTextCodePage, WC_NO_BEST_FIT_CHARS, text.data(),
                                           static_cast<int>(text.size()), bytes.data(),
                                           static_cast<int>(bytes.size()), nullptr, nullptr);
    // A failed conversion returns 0, and the text comes back empty.
    bytes.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return AnsiText::from_bytes(std::move(bytes));
}

}  // namespace qp
