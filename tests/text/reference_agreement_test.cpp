// The fast scans must give, on any bytes, exactly what the step-by-step algorithms give.
// Random texts over the bytes where the rules differ: lead bytes (also cut off at the end),
// 0x80, GBK-extension pairs, full-width punctuation and spaces, letters of both cases, CR LF.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/text_model.h"
#include "tests/support/text_support.h"
#include "text/ideograph_filter.h"
#include "text/text_search.h"
#include "text/text_spaces.h"

namespace qp {
namespace {

class RandomBytes {
  public:
    std::string text(std::size_t max_length) {
        static const unsigned char alphabet[] = {'a',  'A',  'b',  'B',  ':',  ' ',  '(',  0x0D,
                                                 0x0A, 0x40, 0x7E, 0x80, 0x81, 0xA1, 0xA3, 0xA8,
                                                 0xBA, 0xB0, 0xC8, 0xF7, 0xF8, 0xFE, 0xFF};
        std::string bytes(pick(0, max_length), '\0');
        for (char& byte : bytes) byte = char(alphabet[pick(0, sizeof alphabet - 1)]);
        return bytes;
    }
    // Few different bytes: long texts full of near matches, where a search by the needle's
    // first bytes finds a candidate almost everywhere.
    std::string repetitive_text(std::size_t max_length) {
        static const unsigned char alphabet[] = {'a', 'a', 'a', 'b', 0xA1, 0xB0};
        std::string bytes(pick(0, max_length), '\0');
        for (char& byte : bytes) byte = char(alphabet[pick(0, sizeof alphabet - 1)]);
        return bytes;
    }
    std::size_t pick(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(engine_);
    }
    std::int32_t pick_int(std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(engine_);
    }

  private:
    std::mt19937 engine_{20261212};
};

TEST(ReferenceAgreement, OnePassIdeographRemovalEqualsStrippingItemByItem) {
    RandomBytes random;
    for (int round = 0; round < 100000; ++round) {
        const AnsiText text = AnsiText::from_bytes(random.text(24));
        TextList characters;
        split_characters(collect_ideographs(text), characters);
        ASSERT_EQ(remove_ideographs(text), strip_characters(text, characters)) << escaped(text);
    }
}

TEST(ReferenceAgreement, OnePassLineBreakAndSpaceRemovalEqualsTheTwoSteps) {
    RandomBytes random;
    for (int round = 0; round < 100000; ++round) {
        const AnsiText text = AnsiText::from_bytes(random.text(24));
        ASSERT_EQ(text_remove_line_breaks_and_spaces(text),
                  text_remove_spaces(text_replace(text, "\r\n")))
            << escaped(text);
        ASSERT_EQ(text_remove_line_breaks(text), text_replace(text, "\r\n")) << escaped(text);
    }
}

TEST(ReferenceAgreement, SpaceAndLineBreakRemovalOfLongTextsEqualTheStepwiseWalk) {
    // Long enough for the removal to pass over sixteen bytes at a time.
    RandomBytes random;
    for (int round = 0; round < 20000; ++round) {
        const AnsiText text = AnsiText::from_bytes(random.text(200));
        ASSERT_EQ(text_remove_spaces(text),
                  AnsiText::from_bytes(model::remove_spaces(text.bytes())))
            << escaped(text);
        const std::string without_line_breaks =
            model::replace(text.bytes(), "\r\n", "", 1, -1, false);
        ASSERT_EQ(text_remove_line_breaks(text), AnsiText::from_bytes(without_line_breaks))
            << escaped(text);
        ASSERT_EQ(text_remove_line_breaks_and_spaces(text),
                  AnsiText::from_bytes(model::remove_spaces(without_line_breaks)))
            << escaped(text);
    }
}

// Searches and replaces random texts made by make_text, with needles taken from them.
template <typename MakeText>
void check_search_and_replace(RandomBytes& random, int rounds, MakeText make_text) {
    for (int round = 0; round < rounds; ++round) {
        const std::string text = make_text();
        // Needles from the text itself match often, at and off character boundaries.
        std::string needle = random.text(4);
        if (!text.empty() && random.pick(0, 1) == 1) {
            const std::size_t at = random.pick(0, text.size() - 1);
            needle = text.substr(at, random.pick(1, 5));
        }
        const std::string replacement = random.text(3);
        const std::int32_t start = random.pick_int(-2, std::int32_t(text.size()) + 2);
        const std::int32_t count = random.pick_int(-2, 3);
        const bool fold = random.pick(0, 1) == 1;

        const AnsiText t = AnsiText::from_bytes(text), n = AnsiText::from_bytes(needle);
        const std::string where = escaped(t) + " / " + escaped(n) + " start " +
                                  std::to_string(start) + " count " + std::to_string(count) +
                                  (fold ? " folded" : "");
        ASSERT_EQ(text_find(t, n, start, fold), model::find(t.bytes(), n.bytes(), start, fold))
            << where;
        ASSERT_EQ(text_replace(t, n, AnsiText::from_bytes(replacement), start, count, !fold),
                  AnsiText::from_bytes(model::replace(t.bytes(), n.bytes(),
                                                      AnsiText::from_bytes(replacement).bytes(),
                                                      start, count, fold)))
            << where;
    }
}

TEST(ReferenceAgreement, LinearSearchAndReplaceEqualTheStepwiseWalk) {
    RandomBytes random;
    check_search_and_replace(random, 100000, [&] { return random.text(20); });
    // Long enough for the search sixteen bytes at a time, and for it to give up on texts
    // where nearly every place is a candidate.
    check_search_and_replace(random, 5000, [&] { return random.text(300); });
    check_search_and_replace(random, 5000, [&] { return random.repetitive_text(300); });
}

}  // namespace
}  // namespace qp
