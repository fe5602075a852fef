// The Windows program's one crossing between code page 936 and UTF-16, held to the rule that
// both programs follow, on Wine's own tables.
#include <gtest/gtest.h>

#include <string>

#include "host/win32/win32_text.h"
#include "tests/support/text_crossing_cases.h"

namespace qp {
namespace {

// Each UTF-16 unit becomes one wchar_t, which on Windows is 16 bits, so the units carry over one
// to one.
std::wstring wide(const std::u16string& text) {
    return std::wstring(text.begin(), text.end());
}

AnsiText ansi(const std::string& bytes) {
    return AnsiText::from_bytes(bytes);
}

// Bytes are printed as hex pairs with a trailing space each, so a failed comparison shows which
// bytes differ.
std::string shown(const AnsiText& text) {
    std::string out;
    for (const char byte : text.bytes()) {
        char hex[4];
        // The cast keeps bytes above 0x7F from printing sign-extended; the four-byte buffer holds
        // two digits, the space and the terminator.
        std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(byte));
        out += hex;
    }
    return out;
}

TEST(TextCrossing, TextsCrossBothWays) {
    for (const auto& c : crossing_cases::kBothWays) {
        EXPECT_EQ(to_windows_text(ansi(c.bytes)), wide(c.text)) << c.name;
        EXPECT_EQ(shown(from_windows_text(wide(c.text))), shown(ansi(c.bytes))) << c.name;
    }
}

TEST(TextCrossing, BytesThatAreNoCharacterShowAsReplacementCharacters) {
    for (const auto& c : crossing_cases::kToUnicode) {
        EXPECT_EQ(to_windows_text(ansi(c.bytes)), wide(c.text)) << c.name;
    }
}

TEST(TextCrossing, CharactersThatCodePage936CannotHoldCrossByTheRule) {
    for (const auto& c : crossing_cases::kToCodePage) {
        EXPECT_EQ(shown(from_windows_text(wide(c.text))), shown(ansi(c.bytes))) << c.name;
    }
}

TEST(TextCrossing, LongTextsCrossWhole) {
    std::string bytes;
    std::wstring text;
    // Each round adds five bytes and three UTF-16 units: 150000 bytes and 90000 units in all.
    for (int i = 0; i < 30000; ++i) {
        bytes +=
            "\xB7\xD6\xCF\xED"
            "x";
        text += L"分享x";
    }
    EXPECT_EQ(to_windows_text(ansi(bytes)), text);
    // AnsiText is compared directly here, without the hex rendering.
    EXPECT_EQ(from_windows_text(text), ansi(bytes));
}

}  // namespace
}  // namespace qp
