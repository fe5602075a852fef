// Cutting a text before, after or between marker texts.
#include "text/marker_cuts.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/text_support.h"

namespace qp {
namespace {

// One text_between call with its expected cut; the flags are passed in field order.
struct BetweenCase {
    AnsiText text;
    AnsiText start_marker;
    AnsiText end_marker;
    // A 1-based byte position where the start marker search begins; 0 and negative values act as
    // 1.
    std::int32_t start;
    bool ignore_case;
    bool include_start;
    bool include_end;
    AnsiText expected;
};

// Runs every case and reports all of its arguments on failure, so a failing row can be told apart
// from its neighbours.
void expect_between(const BetweenCase* begin, const BetweenCase* end) {
    for (const BetweenCase* c = begin; c != end; ++c) {
        EXPECT_EQ(text_between(c->text, c->start_marker, c->end_marker, c->start, c->ignore_case,
                               c->include_start, c->include_end),
                  c->expected)
            << "text_between(" << escaped(c->text) << ", " << escaped(c->start_marker) << ", "
            << escaped(c->end_marker) << ", start " << c->start << ", ignore_case "
            << c->ignore_case << ", include " << c->include_start << "/" << c->include_end << ")";
    }
}

// Deduces the array length, so each test passes its case array directly.
template <std::size_t N>
void expect_between(const BetweenCase (&cases)[N]) {
    expect_between(cases, cases + N);
}

// A share message with the link after the first colon and the code after 提取码; it is used by both
// the between and after tests.
const AnsiText kShare = "链接：http://pan.x/s/1a 提取码：ab12";

TEST(TextBetween, IncludeFlagsChooseWhichMarkersAreKept) {
    // The first row keeps the start marker and drops the end marker, so the space before 提取码 stays
    // in the link.
    const BetweenCase cases[] = {
        // As the share reader cuts a link.
        {kShare, "http", "提取码", 0, false, true, false, "http://pan.x/s/1a "},
        {kShare, "http", "提取码", 1, false, false, false, "://pan.x/s/1a "},
        {kShare, "http", "提取码", 1, false, true, true, "http://pan.x/s/1a 提取码"},
        {kShare, "http", "提取码", 1, false, false, true, "://pan.x/s/1a 提取码"},
        // Touching markers.
        {"xhttp提取码y", "http", "提取码", 0, false, true, false, "http"},
        {"xhttp提取码y", "http", "提取码", 0, false, false, false, ""},
        {"xhttp提取码y", "http", "提取码", 0, false, false, true, "提取码"},
    };
    expect_between(cases);
}

TEST(TextBetween, TakesFirstStartMarkerFromStartAndFirstEndMarkerAfterIt) {
    const AnsiText two_links = "http://a 码 http://b 码";
    // In two_links, byte 13 is where the second "http" begins, so start 13 still finds it, while
    // start 14 finds no start marker and gives empty.
    const BetweenCase cases[] = {
        {two_links, "http", "码", 0, false, true, false, "http://a "},
        {two_links, "http", "码", -3, false, true, false, "http://a "},
        {two_links, "http", "码", 2, false, true, false, "http://b "},
        {two_links, "http", "码", 13, false, true, false, "http://b "},
        {two_links, "http", "码", 14, false, true, false, ""},
        // The end marker is searched only after the start marker, never overlapping it.
        {"abaX ba", "ab", "ba", 1, false, true, false, "abaX "},
        {"abab", "ab", "ab", 1, false, true, false, "ab"},
    };
    expect_between(cases);
}

// In the last row the end marker is searched only after the start marker, so the earlier 提取码 is
// never seen.
TEST(TextBetween, GivesEmptyTextWhenAMarkerIsMissingOrOutOfOrder) {
    const BetweenCase cases[] = {
        {"", "http", "提取码", 0, false, true, false, ""},
        {"http://x", "http", "提取码", 0, false, true, false, ""},
        {"x 提取码 1", "http", "提取码", 0, false, true, false, ""},
        // Both markers occur, but the end marker only before the start marker.
        {"提取码：ab12 http://x", "http", "提取码", 0, false, true, false, ""},
    };
    expect_between(cases);
}

// Folding covers both markers: in the third row the start marker matches exactly, but "code" still
// misses "CODE".
TEST(TextBetween, IgnoreCaseAppliesToBothMarkers) {
    const BetweenCase cases[] = {
        {"HTTP://x CODE 1", "http", "code", 0, true, true, false, "HTTP://x "},
        {"HTTP://x CODE 1", "http", "code", 0, false, true, false, ""},
        {"http://x CODE 1", "http", "code", 0, false, true, false, ""},
    };
    expect_between(cases);
}

TEST(TextBetween, FindsMarkersOnlyWhereACharacterBegins) {
    // In the first row the characters are B0A1, A1B0, 78, A1A1, 79, 7A, so the start marker is
    // found at byte 6. In the second row the 28 at byte 3 is the trail byte of B0, so the end
    // marker is the one at byte 5.
    const BetweenCase cases[] = {
        // The A1 A1 across B0 A1 | A1 B0 is no marker; the one after 78 is.
        {hex("B0 A1 A1 B0 78 A1 A1 79 7A"), "　", "z", 0, false, false, false, "y"},
        {hex("68 B0 28 29 28 78 29"), "h", "(", 0, false, true, false, hex("68 B0 28 29")},
    };
    expect_between(cases);
}

struct CutCase {
    AnsiText text;
    AnsiText marker;
    bool include;
    AnsiText expected;
};

// text_after keeps everything after the first marker, and the marker too when include is set; a
// marker at the very end with include false leaves nothing.
TEST(TextAfter, CutsFromFirstMarkerToEnd) {
    const CutCase cases[] = {
        {kShare, "提取码", false, "：ab12"},
        {kShare, "提取码", true, "提取码：ab12"},
        // As the plain link reader takes an address.
        {"看这个 http://x/y 好", "http", true, "http://x/y 好"},
        {"a:b:c", ":", false, "b:c"},
        {"a:b:c", ":", true, ":b:c"},
        {"abc提取码", "提取码", false, ""},
        {"abc提取码", "提取码", true, "提取码"},
        {"提取码", "提取码", false, ""},
        // The A1 A1 at byte 2 lies across two characters; the one at byte 3 is a marker.
        {hex("C8 A1 A1 A1 78"), "　", false, "x"},
        {hex("B0 A1 A1 B0 78"), "　", true, ""},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(text_after(c.text, c.marker, c.include), c.expected)
            << "text_after(" << escaped(c.text) << ", " << escaped(c.marker) << ", " << c.include
            << ")";
    }
}

// text_before keeps everything before the first marker, and the marker too when include is set. In
// the last row the first 28 belongs to the character B0 28, so the cut happens at byte 4.
TEST(TextBefore, CutsFromStartToFirstMarker) {
    const CutCase cases[] = {
        // As the plain link reader cuts an address at a bracket.
        {"http://x/y（提取码", "（", false, "http://x/y"},
        {"http://x/y（提取码", "（", true, "http://x/y（"},
        {"a(b(c", "(", false, "a"},
        {"a(b(c", "(", true, "a("},
        {"（abc", "（", false, ""},
        {"（abc", "（", true, "（"},
        {hex("61 B0 A1 A1 B0 A1 A1"), "　", false, hex("61 B0 A1 A1 B0")},
        {hex("B0 28 29 28"), "(", false, hex("B0 28 29")},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(text_before(c.text, c.marker, c.include), c.expected)
            << "text_before(" << escaped(c.text) << ", " << escaped(c.marker) << ", " << c.include
            << ")";
    }
}

// Each case gives an empty text whether include is set or not.
TEST(MarkerCuts, EmptyTextEmptyMarkerOrMissingMarkerGiveEmptyText) {
    for (const bool include : {false, true}) {
        EXPECT_EQ(text_after("", "http", include), AnsiText());
        EXPECT_EQ(text_after("http://x", "", include), AnsiText());
        EXPECT_EQ(text_after("ftp://x", "http", include), AnsiText());
        // text_after compares the marker exactly, so "http" does not match "HTTP".
        EXPECT_EQ(text_after("HTTP://x", "http", include), AnsiText());
        EXPECT_EQ(text_before("", "(", include), AnsiText());
        EXPECT_EQ(text_before("a(b", "", include), AnsiText());
        EXPECT_EQ(text_before("a b", "(", include), AnsiText());
    }
}

}  // namespace
}  // namespace qp
