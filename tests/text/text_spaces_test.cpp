// Spaces are 20 and the full-width A1 A1, and count only where a character begins.
#include "text/text_spaces.h"

#include <gtest/gtest.h>

#include "tests/support/text_support.h"

namespace qp {
namespace {

struct SpacesCase {
    AnsiText text;
    AnsiText expected;
};

TEST(TextTrim, CutsLeadingAndTrailingSpacesOnly) {
    const SpacesCase cases[] = {
        {hex("20 20 61 62 63 A1 A1 20"), "abc"},
        {"　a b　", "a b"},
        {hex("A1 A1 A1 A1 61"), "a"},
        {"a b", "a b"},
        {"a b ", "a b"},
        {hex("61 A1 A1 62 20 A1 A1"), hex("61 A1 A1 62")},
        // Tabs and line breaks are not spaces.
        {hex("09 61 09"), hex("09 61 09")},
        {hex("0D 0A 61 0D 0A"), hex("0D 0A 61 0D 0A")},
        {hex("20 0D 0A 20"), hex("0D 0A")},
        {"   ", ""},
        {hex("A1 A1 20 A1 A1"), ""},
        {"", ""},
    };
    for (const SpacesCase& c : cases) {
        EXPECT_EQ(text_trim(c.text), c.expected) << "text_trim(" << escaped(c.text) << ")";
    }
}

TEST(TextTrim, SeesSpacesOnlyWhereACharacterBegins) {
    const SpacesCase cases[] = {
        // The A1 inside C8 A1 is not half of a space.
        {hex("C8 A1 A1 A1"), hex("C8 A1")},
        // A lead byte takes the 20 after it, so no space ends these texts.
        {hex("B0 A1 A1 20"), hex("B0 A1 A1 20")},
        {hex("20 A1 20"), hex("A1 20")},
        // An A1 that is not followed by A1 stops the leading run.
        {hex("A1 B0 20"), hex("A1 B0")},
    };
    for (const SpacesCase& c : cases) {
        EXPECT_EQ(text_trim(c.text), c.expected) << "text_trim(" << escaped(c.text) << ")";
    }
}

TEST(TextTrim, CutsOnlyTheDanglingLeadByteAtTheEnd) {
    const SpacesCase cases[] = {
        {hex("61 20 B0"), hex("61 20")},
        {hex("20 61 20 20 B0"), hex("61 20 20")},
        {hex("61 C8 A1 A1"), hex("61 C8 A1")},
        {hex("20 B0"), ""},
        {hex("B0"), ""},
        {hex("A1 A1 A1"), ""},
    };
    for (const SpacesCase& c : cases) {
        EXPECT_EQ(text_trim(c.text), c.expected) << "text_trim(" << escaped(c.text) << ")";
    }
}

TEST(TextRemoveSpaces, RemovesEverySpaceAtACharacterBoundary) {
    const SpacesCase cases[] = {
        {hex("61 20 62 A1 A1 63"), "abc"},
        {" http://x / s　1 ", "http://x/s1"},
        {hex("C8 A1 A1 A1"), hex("C8 A1")},
        // B0 A1 and A1 B0: no full-width space begins at a character boundary.
        {hex("B0 A1 A1 B0"), hex("B0 A1 A1 B0")},
        {hex("A1 20 61"), hex("A1 20 61")},
        {hex("0D 0A 09"), hex("0D 0A 09")},
        {hex("61 20 B0"), "a"},
        {hex("20 A1 A1 20"), ""},
        {"", ""},
    };
    for (const SpacesCase& c : cases) {
        EXPECT_EQ(text_remove_spaces(c.text), c.expected)
            << "text_remove_spaces(" << escaped(c.text) << ")";
    }
}

}  // namespace
}  // namespace qp
