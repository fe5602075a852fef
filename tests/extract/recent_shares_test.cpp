// The recent shares as they are kept: read entry by entry, however damaged, at most ten, each
// share once, the newest first.
#include "extract/recent_shares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/text_support.h"

namespace qp {
namespace {

RecentShare share(const char* address, const char* code = "ab12", const char* archive = "",
                  std::int64_t time = 1765600000) {
    return {address, code, archive, time};
}

TEST(RecentShares, WhatIsKeptReadsBack) {
    const std::vector<RecentShare> shares = {
        share("https://pan.baidu.com/s/1x?pwd=ab12", "ab12", "52pj", 1765600000),
        share("https://pan.quark.cn/s/aa", "", "", 0),
        share("http://a.cn/f?x=1&y=2#z", "Zz9999999999", "", 9999999999),
    };
    const std::vector<AnsiText> kept = recent_shares_to_keep(shares);
    EXPECT_EQ(kept[0], "1765600000\thttps://pan.baidu.com/s/1x?pwd=ab12\tab12\t52pj");
    EXPECT_EQ(read_recent_shares(kept), shares);
}

TEST(RecentShares, ADamagedListIsReadEntryByEntry) {
    const std::string long_address = "https://a.cn/" + std::string(2100, 'x');
    const std::vector<AnsiText> kept = {
        "1\thttps://pan.baidu.com/s/1a\tab12\t",                     // sound
        "",                                                          // nothing
        "garbage",                                                   // no fields
        "2\thttps://pan.baidu.com/s/1b\tab12",                       // three fields
        "3\thttps://pan.baidu.com/s/1c\tab12\t\t",                   // five fields
        "x\thttps://pan.baidu.com/s/1d\tab12\t",                     // no time
        "-4\thttps://pan.baidu.com/s/1e\tab12\t",                    // a negative time
        "99999999999999999999\thttps://pan.baidu.com/s/1f\tab12\t",  // a time beyond any
        "5\tfile:///etc/passwd\tab12\t",                             // not a web address
        "6\tjavascript:alert(1)\tab12\t",
        "7\tcalc.exe\tab12\t",
        "8\thttps://\tab12\t",           // no host
        "9\thttps://a.cn/x y\tab12\t",   // a space
        "10\thttps://a.cn/\"x\tab12\t",  // a quote, which the guard would change
        text_concat("11\thttps://a.cn/", text_concat(hex("B0 A1"), "\tab12\t")),  // not ASCII
        AnsiText::from_bytes("12\t" + long_address + "\tab12\t"),  // too long to open
        "13\thttps://pan.baidu.com/s/1g\tab\t",                    // a code too short
        "14\thttps://pan.baidu.com/s/1h\tab12!\t",                 // a code of other signs
        "15\thttps://pan.baidu.com/s/1i\tab12\tabcdefghijklm",     // a password too long
        "16\tHTTPS://pan.baidu.com/s/1j\tab12\t",                  // sound: the scheme in capitals
        "17\thttps://PAN.baidu.com/s/1a?pwd=ab12\tab12\t",         // the first share again
    };
    const std::vector<RecentShare> read = read_recent_shares(kept);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], share("https://pan.baidu.com/s/1a", "ab12", "", 1));
    EXPECT_EQ(read[1], share("HTTPS://pan.baidu.com/s/1j", "ab12", "", 16));
}

TEST(RecentShares, AtMostTenAreRead) {
    std::vector<AnsiText> kept;
    for (int i = 0; i < 25; ++i) {
        kept.push_back(AnsiText::from_bytes(std::to_string(i) + "\thttps://pan.baidu.com/s/" +
                                            std::to_string(i) + "\t\t"));
    }
    const std::vector<RecentShare> read = read_recent_shares(kept);
    ASSERT_EQ(read.size(), 10u);
    EXPECT_EQ(read.front().time, 0);
    EXPECT_EQ(read.back().time, 9);
}

TEST(RecentShares, ANewShareGoesOnTopAndTheOldestBeyondTenGoes) {
    std::vector<RecentShare> list;
    for (int i = 0; i < 12; ++i) {
        const std::string address = "https://pan.baidu.com/s/" + std::to_string(i);
        list = with_share_on_top(list, share(address.c_str(), "ab12", "", i));
    }
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front().time, 11);
    EXPECT_EQ(list.back().time, 2);
}

TEST(RecentShares, TheSameShareAgainMovesToTheTop) {
    std::vector<RecentShare> list;
    list = with_share_on_top(list, share("https://pan.baidu.com/s/1a", "ab12", "", 1));
    list = with_share_on_top(list, share("https://pan.quark.cn/s/bb", "", "", 2));
    list = with_share_on_top(list, share("https://pan.baidu.com/s/1c", "cd34", "", 3));
    // The first again, written otherwise, now with the archive's password.
    list = with_share_on_top(list, share("http://PAN.baidu.com/s/1a?pwd=ab12", "ab12", "52pj", 4));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], share("http://PAN.baidu.com/s/1a?pwd=ab12", "ab12", "52pj", 4));
    EXPECT_EQ(list[1].time, 3);
    EXPECT_EQ(list[2].time, 2);
}

}  // namespace
}  // namespace qp
