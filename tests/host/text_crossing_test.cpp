// The platform-free steps of the rule by which texts cross between code page 936 and Unicode;
// each backend's conversion as a whole is tested against the rule on its platform.
#include "host/core/text_crossing.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_support.h"

namespace qp {
namespace {

// The stretches of whole characters as they are, each byte that begins none as "|".
std::string split(const AnsiText& text) {
    std::string pieces;
    split_at_broken_bytes(
        text.bytes(), [&](std::string_view whole) { pieces += "[" + std::string(whole) + "]"; },
        [&] { pieces += "|"; });
    return pieces;
}

TEST(TextCrossing, BytesThatBeginNoCharacterAreSplitOffOneByOne) {
    const struct {
        AnsiText text;
        AnsiText pieces;
    } cases[] = {
        {"", ""},
        {"abc", "[abc]"},
        {hex("80 81 40 FE FE 61"), hex("5B 80 81 40 FE FE 61 5D")},  // 0x80 is a character
        {hex("61 62 D6"), "[ab]|"},                                  // cut off at the end
        {hex("D6 30 78"), "|[0x]"},                                  // 0x30 cannot follow
        {hex("D6 7F 78"), "|[\x7Fx]"},
        {hex("D6 FF D6 D0"), hex("7C 7C 5B D6 D0 5D")},  // neither can 0xFF, nor stand alone
        {hex("FF"), "|"},
        {hex("81 81 81"), hex("5B 81 81 5D 7C")},  // pairs are taken from the left
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiText::from_bytes(split(c.text)), c.pieces) << escaped(c.text);
    }
}

TEST(TextCrossing, PrivateUseCharactersBecomeReplacementCharacters) {
    std::u16string text = u"a\uE000\uF8F5\uF900\xDFFF";
    replace_private_use(text.data(), text.size());
    EXPECT_EQ(text, u"a\uFFFD\uFFFD\uF900\xDFFF");
}

TEST(TextCrossing, UnicodeIsPreparedForTheCodePage) {
    const struct {
        std::u16string text;
        std::u16string prepared;
    } cases[] = {
        {u"\u00A0a\u00A0", u" a "},
        {u"a\U0001F600b", u"a?b"},              // one character, one "?"
        {u"x\xD83Dy\xDE00z\xD83D", u"x?y?z?"},  // lone halves
        {u"\uE000\uF8FF\uE000", u"???"},
        {u"\u4E2D\uFFFD\u3000", u"\u4E2D\uFFFD\u3000"},  // left to the platform's "?"
    };
    for (const auto& c : cases) {
        const std::u16string_view text = c.text;
        EXPECT_EQ(needs_preparation(text), text != c.prepared);
        EXPECT_EQ(prepared_for_code_page(text), c.prepared);
    }
}

}  // namespace
}  // namespace qp
