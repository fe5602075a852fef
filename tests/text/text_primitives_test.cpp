// Byte-wise primitives: lengths, cuts, equality, joining, byte arrays and text lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/support/text_support.h"
#include "text/ansi_text.h"
#include "text/byte_array.h"
#include "text/text_list.h"

namespace qp {
namespace {

// Int32 extremes that check that clamping holds at both ends of the range.
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

// text_length counts bytes: each of the three hanzi is two CP936 bytes, so the result is 6.
TEST(TextLength, CountsBytesNotCharacters) {
    EXPECT_EQ(text_length(hex("B0 A1 61")), 3);
    EXPECT_EQ(text_length("提取码"), 6);
    EXPECT_EQ(text_length(""), 0);
    EXPECT_EQ(text_length(AnsiText()), 0);
}

struct LeftCase {
    AnsiText text;
    std::int32_t count;
    AnsiText expected;
};

// Counts of 0 or less give an empty text, and counts past the length give the whole text.
TEST(TextLeft, TakesFirstBytesAndClampsCount) {
    const LeftCase cases[] = {
        {"abcde", 2, "ab"},
        {"abcde", 0, ""},
        {"abcde", -1, ""},
        {"abcde", kMinInt, ""},
        {"abcde", 5, "abcde"},
        {"abcde", 7, "abcde"},
        {"abcde", kMaxInt, "abcde"},
        {"", 4, ""},
        // Byte-wise: the cut may keep only the lead byte of a character.
        {hex("B0 A1 61"), 1, hex("B0")},
    };
    for (const LeftCase& c : cases) {
        EXPECT_EQ(text_left(c.text, c.count), c.expected)
            << "text_left(" << escaped(c.text) << ", " << c.count << ")";
    }
}

struct MidCase {
    AnsiText text;
    std::int32_t start;
    std::int32_t count;
    AnsiText expected;
};

// The start is a 1-based byte position and the count is cut to the bytes that remain: start 5 with
// count 10 on "abcde" gives "e".
TEST(TextMid, CutsFromStartAndRejectsStartsOutsideText) {
    const MidCase cases[] = {
        {"abcde", 2, 3, "bcd"},
        {"abcde", 1, 5, "abcde"},
        {"abcde", 5, 10, "e"},
        {"abcde", 2, kMaxInt, "bcde"},
        // Unlike the scans and bytes_mid, a start below 1 is not read as 1.
        {"abcde", 0, 2, ""},
        {"abcde", -1, 3, ""},
        {"abcde", kMinInt, 3, ""},
        {"abcde", 6, 1, ""},
        {"abcde", kMaxInt, 1, ""},
        {"abcde", 2, 0, ""},
        {"abcde", 2, -1, ""},
        {"", 1, 1, ""},
        // Byte-wise at both ends: the second byte of one character and the first of the next.
        {hex("B0 A1 C8 A1"), 2, 2, hex("A1 C8")},
    };
    for (const MidCase& c : cases) {
        EXPECT_EQ(text_mid(c.text, c.start, c.count), c.expected)
            << "text_mid(" << escaped(c.text) << ", " << c.start << ", " << c.count << ")";
    }
}

struct EqualsCase {
    AnsiText a;
    AnsiText b;
    bool expected;
};

// Each case is checked in both orders, so text_equals must be symmetric.
TEST(TextEquals, ComparesEveryByteAndLetterCase) {
    const EqualsCase cases[] = {
        {"", AnsiText(), true},
        {"", AnsiText(nullptr), true},
        {"abc", "abc", true},
        {"abc", "ABC", false},
        {"abc", "abc ", false},
        {"abc", "ab", false},
        {hex("B0 A1"), hex("B0 A2"), false},
        {"提取码", hex("CC E1 C8 A1 C2 EB"), true},
    };
    for (const EqualsCase& c : cases) {
        EXPECT_EQ(text_equals(c.a, c.b), c.expected) << escaped(c.a) << " vs " << escaped(c.b);
        EXPECT_EQ(text_equals(c.b, c.a), c.expected) << escaped(c.b) << " vs " << escaped(c.a);
    }
}

// Joining works on raw bytes, so a lead byte and a trail byte from separate halves form one
// character.
TEST(TextConcat, JoinsBytesWhateverTheyForm) {
    EXPECT_EQ(text_concat("", ""), AnsiText());
    EXPECT_EQ(text_concat("ab", ""), AnsiText("ab"));
    EXPECT_EQ(text_concat("", "ab"), AnsiText("ab"));
    EXPECT_EQ(text_concat("http", "://x"), AnsiText("http://x"));
    EXPECT_EQ(text_concat(hex("B0"), hex("A1")), hex("B0 A1"));
}

// A zero byte ends the text: "a\0b" keeps "a", and a leading zero gives an empty text.
TEST(TextFromBytes, StopsBeforeFirstZeroByte) {
    using namespace std::string_view_literals;
    EXPECT_EQ(AnsiText::from_bytes("a\0b"sv), AnsiText("a"));
    EXPECT_EQ(AnsiText::from_bytes("\0a"sv), AnsiText());
}

// A byte array has no terminator: the empty text gives an empty array, and three text bytes give
// three elements.
TEST(ByteArrays, HoldTextBytesUnsignedWithoutTerminator) {
    EXPECT_EQ(bytes_length(text_to_bytes("")), 0);
    EXPECT_TRUE(text_to_bytes("").empty());

    const ByteArray bytes = text_to_bytes(hex("B0 A1 61"));
    EXPECT_EQ(bytes_length(bytes), 3);
    EXPECT_EQ(bytes, (ByteArray{0xB0, 0xA1, 0x61}));
    // bytes_at is 1-based and yields unsigned values, so B0 is 176 and FF is 255.
    EXPECT_EQ(bytes_at(bytes, 1), 176);
    EXPECT_EQ(bytes_at(bytes, 2), 0xA1);
    EXPECT_EQ(bytes_at(bytes, 3), 0x61);
    EXPECT_EQ(bytes_at(text_to_bytes(hex("FF")), 1), 255);
}

struct BytesMidCase {
    std::int32_t start;
    std::int32_t count;
    ByteArray expected;
};

// A start past the end gives an empty array, and the count is cut to the end: start 4 with count
// 10 gives "de".
TEST(BytesMid, ClampsStartAndCountIntoArray) {
    const ByteArray abcde = text_to_bytes("abcde");
    const BytesMidCase cases[] = {
        {2, 3, {'b', 'c', 'd'}},
        // Here, unlike text_mid, a start below 1 acts as 1.
        {0, 2, {'a', 'b'}},
        {-3, 2, {'a', 'b'}},
        {kMinInt, 2, {'a', 'b'}},
        {6, 1, {}},
        {kMaxInt, 1, {}},
        {4, 10, {'d', 'e'}},
        {4, kMaxInt, {'d', 'e'}},
        {2, -1, {}},
        {2, 0, {}},
    };
    for (const BytesMidCase& c : cases) {
        EXPECT_EQ(bytes_mid(abcde, c.start, c.count), c.expected)
            << "bytes_mid(abcde, " << c.start << ", " << c.count << ")";
    }
    // Any cut of an empty array is empty.
    EXPECT_EQ(bytes_mid(ByteArray{}, 1, 3), ByteArray{});
}

// As with from_bytes, conversion stops before the first zero byte.
TEST(BytesToText, StopsBeforeFirstZeroByte) {
    EXPECT_EQ(bytes_to_text(ByteArray{0x61, 0x00, 0x62}), AnsiText("a"));
    EXPECT_EQ(bytes_to_text(ByteArray{0x00, 0x61}), AnsiText());
    EXPECT_EQ(bytes_to_text(ByteArray{}), AnsiText());
    EXPECT_EQ(bytes_to_text(ByteArray{0xB0, 0xA1, 0x61}), hex("B0 A1 61"));
    // A round trip through bytes_mid(…, 1, 2) keeps just the first two-byte character.
    EXPECT_EQ(bytes_to_text(bytes_mid(text_to_bytes(hex("B0 A1 61")), 1, 2)), hex("B0 A1"));
}

// The list is 1-based and keeps duplicates in insertion order.
TEST(TextListTest, KeepsOrderAndDuplicatesFromIndexOne) {
    TextList list;
    EXPECT_EQ(list.size(), 0);
    list.append("a");
    list.append("b");
    list.append("a");
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(1), AnsiText("a"));
    EXPECT_EQ(list.at(2), AnsiText("b"));
    EXPECT_EQ(list.at(3), AnsiText("a"));
}

// The list keeps its own copies: reassigning text and ending the scope of released leave the
// stored items unchanged.
TEST(TextListTest, KeepsItsOwnCopyOfEachElement) {
    TextList list;
    AnsiText text = "提取码";
    list.append(text);
    text = "changed";
    {
        AnsiText released = "short lived";
        list.append(released);
    }
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1), AnsiText("提取码"));
    EXPECT_EQ(list.at(2), AnsiText("short lived"));
}

// clear resets the size, so the next append lands at index 1 again.
TEST(TextListTest, ClearEmptiesAndAppendStartsAgainAtOne) {
    TextList list;
    list.append("a");
    list.append("b");
    list.clear();
    EXPECT_EQ(list.size(), 0);
    list.append("c");
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(1), AnsiText("c"));
}

}  // namespace
}  // namespace qp
