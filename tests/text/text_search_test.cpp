// text_find and text_replace: matches are recognised only where a character begins,
// reckoned from the byte where the scan starts.
#include "text/text_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/support/text_support.h"

namespace qp {
namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kFromFirst = 1;
constexpr std::int32_t kEvery = -1;

struct FindCase {
    AnsiText text;
    AnsiText needle;
    std::int32_t start;
    bool ignore_case;
    std::int32_t expected;
};

TEST(TextFind, ClampsStartAndCountsPositionFromFirstByte) {
    const FindCase cases[] = {
        {"abcabc", "bc", kFromFirst, false, 2},
        {"abcabc", "bc", 3, false, 5},
        {"abcabc", "bc", 0, false, 2},
        {"abcabc", "bc", -4, false, 2},
        {"abcabc", "bc", kMinInt, false, 2},
        {"abcabc", "bc", 6, false, -1},
        {"abcabc", "bc", 7, false, -1},
        {"abcabc", "bc", kMaxInt, false, -1},
        {"abc", "c", 3, false, 3},
        {"", "a", kFromFirst, false, -1},
        {"ab", "abc", kFromFirst, false, -1},
        {"abcabc", "abc", 5, false, -1},
        {"abcabc", "x", kFromFirst, false, -1},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(text_find(c.text, c.needle, c.start, c.ignore_case), c.expected)
            << "text_find(" << escaped(c.text) << ", " << escaped(c.needle) << ", " << c.start
            << ")";
    }
}

TEST(TextFind, EmptyNeedleMatchesAtOneWhileAnythingIsSearched) {
    const FindCase cases[] = {
        {"abc", "", kFromFirst, false, 1},
        // 1 even though the search began at 3.
        {"abc", "", 3, false, 1},
        {"abc", "", 4, false, -1},
        {"", "", kFromFirst, false, -1},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(text_find(c.text, c.needle, c.start, c.ignore_case), c.expected)
            << "text_find(" << escaped(c.text) << ", \"\", " << c.start << ")";
    }
}

TEST(TextFind, MatchesOnlyWhereACharacterBegins) {
    const FindCase cases[] = {
        // A full-width space after a character whose second byte is A1.
        {hex("C8 A1 A1 A1"), hex("A1 A1"), kFromFirst, false, 3},
        {hex("B0 A1"), hex("A1"), kFromFirst, false, -1},
        {hex("B0 A1"), hex("B0"), kFromFirst, false, 1},
        {hex("B0 A1 61"), hex("61"), kFromFirst, false, 3},
        {hex("B0 A1 61"), hex("A1 61"), kFromFirst, false, -1},
        // A lead byte takes any next byte with it, even an ASCII one.
        {hex("B0 28 29 28"), "(", kFromFirst, false, 4},
        // The needle may end inside a character of the text.
        {hex("61 B0 A1"), hex("61 B0"), kFromFirst, false, 1},
        {"提取码", "取", kFromFirst, false, 3},
        {"链接：http://x 提取码：abcd", "提取码", kFromFirst, false, 16},
        // The scan begins at the start offset, whatever byte of a character it falls on.
        {hex("B0 A1 A1 A1"), hex("A1 A1"), kFromFirst, false, 3},
        {hex("B0 A1 A1 A1"), hex("A1 A1"), 2, false, 2},
        {hex("B0 A1 A1 B0"), hex("A1 A1"), kFromFirst, false, -1},
        {hex("B0 A1 A1 B0"), hex("A1 A1"), 2, false, 2},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(text_find(c.text, c.needle, c.start, c.ignore_case), c.expected)
            << "text_find(" << escaped(c.text) << ", " << escaped(c.needle) << ", " << c.start
            << ")";
    }
}

TEST(TextFind, StopsAtDanglingLeadByte) {
    const FindCase cases[] = {
        {hex("61 B0"), hex("62"), kFromFirst, false, -1},
        // The dangling byte is still compared before the scan gives up on it.
        {hex("61 B0"), hex("B0"), kFromFirst, false, 2},
        {hex("B0"), hex("B0"), kFromFirst, false, 1},
        {hex("B0 A1 C8"), hex("C8 61"), kFromFirst, false, -1},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(text_find(c.text, c.needle, c.start, c.ignore_case), c.expected)
            << "text_find(" << escaped(c.text) << ", " << escaped(c.needle) << ")";
    }
}

TEST(TextFind, IgnoreCaseFoldsAsciiLettersByteByByte) {
    const FindCase cases[] = {
        {"aBCd", "bc", kFromFirst, false, -1},
        {"aBCd", "bc", kFromFirst, true, 2},
        {"abcd", "BC", kFromFirst, true, 2},
        {"aBCd", "BC", kFromFirst, true, 2},
        {"HTTP://x", "http", kFromFirst, true, 1},
        // The second byte of a two-byte character is folded too.
        {hex("81 41"), hex("81 61"), kFromFirst, true, 1},
        {hex("81 41"), hex("81 61"), kFromFirst, false, -1},
        // Only A-Z: neighbours of the letters and high bytes compare exactly.
        {"[", "{", kFromFirst, true, -1},
        {"@", "`", kFromFirst, true, -1},
        {hex("C1 A1"), hex("E1 A1"), kFromFirst, true, -1},
        // Full-width letters are not folded: Ａ (A3 C1) and ａ (A3 E1).
        {"Ａ", "ａ", kFromFirst, true, -1},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(text_find(c.text, c.needle, c.start, c.ignore_case), c.expected)
            << "text_find(" << escaped(c.text) << ", " << escaped(c.needle)
            << ", ignore_case=" << c.ignore_case << ")";
    }
}

struct ReplaceCase {
    AnsiText text;
    AnsiText needle;
    AnsiText replacement;
    std::int32_t start;
    std::int32_t count;
    bool case_sensitive;
    AnsiText expected;
};

void expect_replacements(const ReplaceCase* begin, const ReplaceCase* end) {
    for (const ReplaceCase* c = begin; c != end; ++c) {
        EXPECT_EQ(
            text_replace(c->text, c->needle, c->replacement, c->start, c->count, c->case_sensitive),
            c->expected)
            << "text_replace(" << escaped(c->text) << ", " << escaped(c->needle) << ", "
            << escaped(c->replacement) << ", start " << c->start << ", count " << c->count
            << ", case_sensitive " << c->case_sensitive << ")";
    }
}

template <std::size_t N>
void expect_replacements(const ReplaceCase (&cases)[N]) {
    expect_replacements(cases, cases + N);
}

TEST(TextReplace, HonoursStartAndCount) {
    const ReplaceCase cases[] = {
        {"a:b:c", ":", "", kFromFirst, kEvery, true, "abc"},
        {"a:b:c", ":", "", 1, 1, true, "ab:c"},
        {"a:b:c", ":", "", kFromFirst, 0, true, "a:b:c"},
        {"a:b:c", ":", "", kFromFirst, -7, true, "abc"},
        {"a:b:c", ":", "", kFromFirst, kMinInt, true, "abc"},
        // The colon before the start stays although it matches.
        {"a:b:c", ":", "", 3, kEvery, true, "a:bc"},
        {"a:b:c", ":", "", 0, kEvery, true, "abc"},
        {"a:b:c", ":", "", kMinInt, kEvery, true, "abc"},
        {"ababab", "b", "X", 3, 1, true, "abaXab"},
        {"ababab", "b", "X", kFromFirst, 2, true, "aXaXab"},
        {hex("61 A3 BA 62 A3 BA"), "：", "", 1, 1, true, hex("61 62 A3 BA")},
    };
    expect_replacements(cases);
}

TEST(TextReplace, ReplacesLeftToRightWithoutOverlapOrRescan) {
    const ReplaceCase cases[] = {
        {"aaaa", "aa", "b", kFromFirst, kEvery, true, "bb"},
        {"aaa", "aa", "b", kFromFirst, kEvery, true, "ba"},
        {"xyx", "x", "xx", kFromFirst, kEvery, true, "xxyxx"},
        // Removing a pair must not join its neighbours into a new match.
        {"aabb", "ab", "", kFromFirst, kEvery, true, "ab"},
        {"ab", "ab", "", kFromFirst, kEvery, true, ""},
        {hex("61 0D 0A 62 0D 0A"), "\r\n", "", kFromFirst, kEvery, true, "ab"},
        {hex("61 0D 62 0A 63"), "\r\n", "", kFromFirst, kEvery, true, hex("61 0D 62 0A 63")},
        {hex("0D 0D 0A 0A"), "\r\n", "", kFromFirst, kEvery, true, hex("0D 0A")},
    };
    expect_replacements(cases);
}

TEST(TextReplace, LeavesTextAsItIsWhenNothingCanBeReplaced) {
    const ReplaceCase cases[] = {
        {"abc", "b", "X", 4, kEvery, true, "abc"},
        {"abc", "b", "X", kMaxInt, kEvery, true, "abc"},
        {"", "b", "X", kFromFirst, kEvery, true, ""},
        {"abc", "", "X", kFromFirst, kEvery, true, "abc"},
        // Dangling lead bytes survive these early exits.
        {hex("61 B0"), "", "X", kFromFirst, kEvery, true, hex("61 B0")},
        {hex("61 B0"), "b", "X", kFromFirst, 0, true, hex("61 B0")},
    };
    expect_replacements(cases);
}

TEST(TextReplace, MatchesOnlyWhereACharacterBegins) {
    const ReplaceCase cases[] = {
        {hex("C8 A1 A1 A1"), "　", "", kFromFirst, kEvery, true, hex("C8 A1")},
        {hex("B0 A1 A1 B0"), "　", "", kFromFirst, kEvery, true, hex("B0 A1 A1 B0")},
        // From start 2 the scan reads A1 A1 as a character; the B0 before it is kept as it is.
        {hex("B0 A1 A1 B0"), "　", "", 2, kEvery, true, hex("B0 B0")},
        {hex("B0 28 29 28"), "(", "", kFromFirst, kEvery, true, hex("B0 28 29")},
        {"提取码提取", "取", "", kFromFirst, kEvery, true, "提码提"},
    };
    expect_replacements(cases);
}

TEST(TextReplace, DropsDanglingLeadByteOnlyWhenTheScanReachesIt) {
    const ReplaceCase cases[] = {
        {hex("61 B0"), "b", "", kFromFirst, kEvery, true, "a"},
        {hex("61 B0"), "a", "X", kFromFirst, kEvery, true, "X"},
        // A one-byte needle is compared with the dangling byte first.
        {hex("61 B0"), hex("B0"), "X", kFromFirst, kEvery, true, "aX"},
        // With a longer needle the dangling byte lies in the tail that is copied.
        {hex("61 B0"), "bc", "", kFromFirst, kEvery, true, hex("61 B0")},
        // Once the count runs out the rest is copied, dangling byte included.
        {hex("61 B0"), "a", "X", kFromFirst, 1, true, hex("58 B0")},
    };
    expect_replacements(cases);
}

TEST(TextReplace, CaseSensitiveFalseFoldsAsciiLettersByteByByte) {
    const ReplaceCase cases[] = {
        {"xaby", "AB", "", kFromFirst, kEvery, false, "xy"},
        {"xaby", "AB", "", kFromFirst, kEvery, true, "xaby"},
        {"xABy", "ab", "-", kFromFirst, kEvery, false, "x-y"},
        {hex("81 41"), hex("81 61"), "", kFromFirst, kEvery, false, ""},
        {hex("81 41"), hex("81 61"), "", kFromFirst, kEvery, true, hex("81 41")},
        {"[{", "{", "", kFromFirst, kEvery, false, "["},
    };
    expect_replacements(cases);
}

// The two flags have opposite senses, so both defaults mean an exact comparison.
TEST(TextSearchDefaults, CompareExactlyFromFirstByte) {
    EXPECT_EQ(text_find("aBcb", "b"), 4);
    EXPECT_EQ(text_find("xabx", "ab"), 2);
    EXPECT_EQ(text_replace("a:B:c:b", ":"), AnsiText("aBcb"));
    EXPECT_EQ(text_replace("aBcb", "b"), AnsiText("aBc"));
    EXPECT_EQ(text_replace("aBcb", "b", "X"), AnsiText("aBcX"));
}

}  // namespace
}  // namespace qp
