// Finding GB2312 hanzi (B0-F7 then A1-FE) and stripping them from links.
#include "text/ideograph_filter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/text_support.h"
#include "text/text_list.h"

namespace qp {
namespace {

struct FilterCase {
    AnsiText text;
    AnsiText expected;
};

TEST(CollectIdeographs, KeepsHanziInOrderWithRepeats) {
    const FilterCase cases[] = {
        {"提取码", "提取码"},
        {"http://a/s/1提取x码", "提取码"},
        {"码a码", "码码"},
        {"http://x", ""},
        {"", ""},
        // Full-width punctuation and letters are pairs, but not hanzi.
        {"，：（Ａ", ""},
        // The corners of the hanzi block, and the bytes just outside it.
        {hex("B0 A1 F7 FE"), hex("B0 A1 F7 FE")},
        {hex("AF A1 B0 A1"), hex("B0 A1")},
        {hex("F8 A1 B0 A1"), hex("B0 A1")},
        {hex("B0 A0 B0 A1"), hex("B0 A1")},
        {hex("B0 FF B0 A1"), hex("B0 A1")},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(collect_ideographs(c.text), c.expected)
            << "collect_ideographs(" << escaped(c.text) << ")";
    }
}

TEST(CollectIdeographs, StepsOverHighPairsAndSingleLowBytes) {
    const FilterCase cases[] = {
        // One byte is never the start of a pair, whatever it is.
        {hex("B0"), ""},
        {hex("61"), ""},
        {hex("B0 A1 B0"), hex("B0 A1")},
        // A3 B0 is skipped as a pair, which leaves A1 alone at the end.
        {hex("A3 B0 A1"), ""},
        // 80 counts as a high byte here, unlike in split_characters.
        {hex("80 B0 A1"), ""},
        {hex("80 B0 A1 62 C8 A1"), hex("C8 A1")},
        // The scan is by pairs from the first byte: C8 B0 is a hanzi pair.
        {hex("C8 B0 A1"), hex("C8 B0")},
        // A GBK character with an ASCII second byte: its first byte is stepped over alone.
        {hex("B0 40 B0 A1"), hex("B0 A1")},
        {hex("B0 7E C8 A1"), hex("C8 A1")},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(collect_ideographs(c.text), c.expected)
            << "collect_ideographs(" << escaped(c.text) << ")";
    }
}

std::vector<AnsiText> items_of(const TextList& list) {
    std::vector<AnsiText> items;
    for (std::int32_t i = 1; i <= list.size(); ++i) items.push_back(list.at(i));
    return items;
}

struct SplitCase {
    AnsiText text;
    std::vector<AnsiText> expected;
};

TEST(SplitCharacters, MakesOneItemPerCharacterCrLfOrOtherByte) {
    const SplitCase cases[] = {
        {"", {}},
        {"a提b", {"a", "提", "b"}},
        {hex("81 40 FE FF"), {hex("81 40"), hex("FE FF")}},
        // 80 is an item of its own; 81 begins a pair.
        {hex("80 B0 A1"), {hex("80"), hex("B0 A1")}},
        {hex("80 41"), {hex("80"), hex("41")}},
        // A lone high byte at the end is a one-byte item.
        {hex("61 B0"), {hex("61"), hex("B0")}},
        {hex("B0 A1 C8"), {hex("B0 A1"), hex("C8")}},
        {hex("81"), {hex("81")}},
        {hex("0D 0A"), {hex("0D 0A")}},
        {hex("0D 61"), {hex("0D"), hex("61")}},
        {hex("0D 0D 0A"), {hex("0D"), hex("0D 0A")}},
        {hex("0A 0D"), {hex("0A"), hex("0D")}},
        // A lead byte takes the CR, so the LF stands alone.
        {hex("B0 0D 0A"), {hex("B0 0D"), hex("0A")}},
    };
    for (const SplitCase& c : cases) {
        TextList list;
        split_characters(c.text, list);
        const std::vector<AnsiText> items = items_of(list);
        EXPECT_EQ(items, c.expected) << "split_characters(" << escaped(c.text) << ")";

        std::string joined;
        for (const AnsiText& item : items) joined.append(item.bytes());
        EXPECT_EQ(AnsiText::from_bytes(joined), c.text) << "items of " << escaped(c.text);
    }
}

TEST(SplitCharacters, EmptiesTheListFirst) {
    TextList list;
    list.append("old");
    list.append("older");
    split_characters("码a", list);
    EXPECT_EQ(items_of(list), (std::vector<AnsiText>{"码", "a"}));

    split_characters("", list);
    EXPECT_EQ(list.size(), 0);
}

struct StripCase {
    AnsiText text;
    std::vector<AnsiText> items;
    AnsiText expected;
};

TEST(StripCharacters, RemovesEveryOccurrenceOfEachItemInListOrder) {
    const StripCase cases[] = {
        {"http://x/提a取", {"提", "取"}, "http://x/a"},
        {"码a码b码", {"码"}, "ab"},
        {"码a码", {"码", "码"}, "a"},
        {"abc", {}, "abc"},
        {"", {"码"}, ""},
        // Items go in list order: removing "ab" first leaves an "a" for the next item.
        {"aabb", {"ab", "a"}, "b"},
        {"aabb", {"a", "ab"}, "bb"},
        // An item is removed only where a character of the text begins.
        {hex("B0 A1 B0 A1"), {hex("A1 B0")}, hex("B0 A1 B0 A1")},
        // Comparison is exact.
        {"aA", {"a"}, "A"},
    };
    for (const StripCase& c : cases) {
        TextList list;
        for (const AnsiText& item : c.items) list.append(item);
        EXPECT_EQ(strip_characters(c.text, list), c.expected)
            << "strip_characters(" << escaped(c.text) << ")";
        EXPECT_EQ(list.size(), static_cast<std::int32_t>(c.items.size()));
    }
}

TEST(RemoveIdeographs, StripsHanziAndKeepsEverythingElse) {
    const FilterCase cases[] = {
        {"http://pan.x/s/1abc提取码", "http://pan.x/s/1abc"},
        {"复制http://x/y打开", "http://x/y"},
        // The space between link and words stays.
        {"http://x/y 复制这段内容", "http://x/y "},
        {"http://x/y，打开", "http://x/y，"},
        {"http://x/Ａ：（", "http://x/Ａ：（"},
        // GBK extension characters are not hanzi of the GB2312 block.
        {hex("68 81 40 B0 40"), hex("68 81 40 B0 40")},
        {"", ""},
        // Hanzi are two bytes long, so a cut-off character at the end is never reached and stays.
        {hex("61 C8"), hex("61 C8")},
        {hex("B0 A1 61 C8"), hex("61 C8")},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(remove_ideographs(c.text), c.expected)
            << "remove_ideographs(" << escaped(c.text) << ")";
    }
}

}  // namespace
}  // namespace qp
