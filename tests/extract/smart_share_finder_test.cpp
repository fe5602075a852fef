// The smart reading of share messages: the address to open and the code to type.
#include "extract/smart_share_finder.h"

#include <gtest/gtest.h>

#include <string>

#include "extract/share_drives.h"
#include "tests/extract/real_share_messages.h"
#include "tests/support/text_support.h"

namespace qp {
namespace {

// The share a person opens is the likely one, which the menu of a message with several
// highlights; a person's share of a link that the message writes without a scheme is not
// written in it as it is opened.
TEST(SmartShareFinder, ReadsEveryRealMessageAsAPersonDoes) {
    // Tests the smart reading of share messages. `find_share` gives the one share to open, as an
    // address and code. `read_shares` gives every share of a message in order, with the index of
    // the likely one and any archive password. Real messages must read as a person reads them, and
    // `find_share` must agree with the likely entry of `read_shares`. Parametrized tables then pin
    // each rule: where an address ends, which markers give a code, codes inside addresses, which
    // share is chosen, and how several shares are offered. Failures are labelled by the real
    // message's id or the case description.
    for (const RealShareMessage& real : real_share_messages()) {
        SCOPED_TRACE(real.id);
        // Every real message has at least one share, so an empty result fails at once rather than
        // on dereference.
        const std::optional<SharesInMessage> found = read_shares(real.message);
        ASSERT_TRUE(found);
        const std::optional<FoundShare> share = find_share(real.message);
        ASSERT_TRUE(share);
        // `find_share` must return the same link as the entry `read_shares` marks as likely.
        EXPECT_EQ(share->link, found->shares[found->likely].link);
        EXPECT_EQ(share->link, AnsiText(real.link));
        EXPECT_EQ(share->code, AnsiText(real.code));
    }
}

TEST(SmartShareFinder, OffersEveryShareOfARealMessageOnce) {
    std::size_t several = 0;
    for (const RealShareMessage& real : real_share_messages()) {
        SCOPED_TRACE(real.id);
        const std::vector<FoundShare> shares = read_shares(real.message)->shares;
        // The bool adds 0 or 1, counting the messages that offer more than one share.
        several += shares.size() > 1;
        // Every pair of offered shares is compared by identity, so no share appears twice even
        // when written with another scheme, host case, query or fragment.
        for (std::size_t i = 0; i < shares.size(); ++i) {
            for (std::size_t j = i + 1; j < shares.size(); ++j) {
                EXPECT_NE(share_identity(shares[i].link.bytes()),
                          share_identity(shares[j].link.bytes()));
            }
        }
    }
    // Baidu with Lanzou and Quark, five Baidu and other shares, lists of 123pan, 115, Aliyun.
    EXPECT_GE(several, 10u);
}

// A case with an empty link expects `find_share` to return nothing. The code is then not checked.
struct ShareCase {
    const char* what;
    AnsiText message;
    AnsiText link;  // empty: no address at all
    AnsiText code;

    // Only the description is printed, so a failing case is named by it rather than dumped byte by
    // byte.
    friend void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.what; }
};

class ShareCases : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareCases, FindsLinkAndCode) {
    const ShareCase& c = GetParam();
    const std::optional<FoundShare> share = find_share(c.message);
    if (c.link.empty()) {
        EXPECT_FALSE(share);
        return;
    }
    ASSERT_TRUE(share);
    EXPECT_EQ(share->link, c.link);
    EXPECT_EQ(share->code, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    AddressEnds, ShareCases,
    ::testing::Values(
        ShareCase{"a full-width space", "见 https://a.cn/x　下载", "https://a.cn/x", ""},
        ShareCase{"a Chinese character", "https://a.cn/x下载", "https://a.cn/x", ""},
        ShareCase{"a tab, a line break", "https://a.cn/x\tb\r\nc", "https://a.cn/x", ""},
        ShareCase{"quotes and angle brackets", "\"https://a.cn/x\" <https://b.cn/y>",
                  "https://a.cn/x", ""},
        ShareCase{"closing signs of the sentence", "see https://a.cn/x?!.", "https://a.cn/x", ""},
        ShareCase{"a ')' the address did not open", "(https://a.cn/x)", "https://a.cn/x", ""},
        ShareCase{"a ')' the address opened", "https://a.cn/wiki/A_(b).", "https://a.cn/wiki/A_(b)",
                  ""},
        ShareCase{"percent-encoded note glued to a share address",
                  "https://cloud.189.cn/t/Ab12%EF%BC%88%E8%AE%BF", "https://cloud.189.cn/t/Ab12",
                  ""},
        ShareCase{"percent-encoded full-width bracket elsewhere", "https://a.cn/x%E3%80%90y",
                  "https://a.cn/x", ""},
        ShareCase{"percent-encoded Chinese in a page name stays", "https://a.cn/wiki/%E4%B8%AD",
                  "https://a.cn/wiki/%E4%B8%AD", ""},
        ShareCase{"an ASCII bracket glued to a share address opens a note",
                  "https://pan.baidu.com/s/1x(提取码: ab12)", "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{"a glued note in ASCII only", "https://pan.baidu.com/s/1x(pwd:ab12)",
                  "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{"an opening bracket at the end of another address", "https://a.cn/x( see )",
                  "https://a.cn/x", ""},
        ShareCase{"a scheme in capitals is found and written small", "HTTPS://Pan.Baidu.com/s/1x",
                  "https://Pan.Baidu.com/s/1x", ""},
        ShareCase{"a share host without scheme gets https://",
                  "链接：pan.baidu.com/s/1x 提取码：ab12", "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{"a scheme alone is no address", "http:// 和 https://.", "", ""},
        ShareCase{"no address at all", "提取码：ab12", "", ""}, ShareCase{"nothing", "", "", ""}));

// Chinese markers, in simplified or traditional characters, may be glued to the code. English
// markers match in any case but only as whole words, and need a colon unless the marker is used
// for nothing else. The code may be quoted, bracketed, after 为, or on the next line. It counts
// only at 3 to 12 characters, so "ab" and "abcdefghij123" give none. A word meaning none, a name
// or an address after the marker gives no code. Archive password markers never give the share
// code.
INSTANTIATE_TEST_SUITE_P(
    Markers, ShareCases,
    ::testing::Values(
        ShareCase{"提取密码 whole", "https://pan.baidu.com/s/1x 提取密码：ab12",
                  "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{"访问密码 in brackets", "https://a.cn/f?x=1 (访问密码: 8355)",
                  "https://a.cn/f?x=1", "8355"},
        ShareCase{"分享密码 on the next line", "https://a.cn/x\r\n分享密码：rjLg", "https://a.cn/x",
                  "rjLg"},
        ShareCase{"验证码", "https://a.cn/x 验证码=q1w2", "https://a.cn/x", "q1w2"},
        ShareCase{"English, any letter case", "https://a.cn/x EXTRACTION Code: Zz99",
                  "https://a.cn/x", "Zz99"},
        ShareCase{"Password", "https://a.cn/x\r\nPassword:chaldea", "https://a.cn/x", "chaldea"},
        ShareCase{"a marker of one use only needs no colon", "https://a.cn/x (Access code Zz99)",
                  "https://a.cn/x", "Zz99"},
        ShareCase{"passcode", "https://a.cn/x passcode: q1w2", "https://a.cn/x", "q1w2"},
        ShareCase{"pwd in the text", "https://a.cn/x pwd=k2k2", "https://a.cn/x", "k2k2"},
        ShareCase{"an English marker inside a word is none", "https://a.cn/x Unicode: abcd",
                  "https://a.cn/x", ""},
        ShareCase{"an English marker without a colon is none", "https://a.cn/x password manager",
                  "https://a.cn/x", ""},
        ShareCase{"traditional characters", "https://a.cn/x 提取碼：ab12", "https://a.cn/x",
                  "ab12"},
        ShareCase{"quotes around the code", "https://a.cn/x 密码：“ab12”", "https://a.cn/x",
                  "ab12"},
        ShareCase{"separators of either width, brackets, 为", "https://a.cn/x 提取码 为　【 ab12】",
                  "https://a.cn/x", "ab12"},
        ShareCase{"the code on the line after the marker", "https://a.cn/x 密码：\r\nab12",
                  "https://a.cn/x", "ab12"},
        ShareCase{"a code glued to the marker", "https://a.cn/x密码ab12", "https://a.cn/x", "ab12"},
        ShareCase{"three characters", "https://a.cn/x 密码:abc", "https://a.cn/x", "abc"},
        ShareCase{"twelve characters", "https://a.cn/x 密码:abcdefghij12", "https://a.cn/x",
                  "abcdefghij12"},
        ShareCase{"two characters are no code", "https://a.cn/x 密码:ab", "https://a.cn/x", ""},
        ShareCase{"thirteen characters are no code", "https://a.cn/x 密码:abcdefghij123",
                  "https://a.cn/x", ""},
        ShareCase{"a word that says there is none", "https://a.cn/x Password: None",
                  "https://a.cn/x", ""},
        ShareCase{"an English marker after a character whose second byte is a letter",
                  text_concat("https://a.cn/x ", text_concat(hex("81 61"), "Password: ab12")),
                  "https://a.cn/x", "ab12"},
        ShareCase{"a name after the marker is no code", "https://a.cn/x 密码见 www.b.cn",
                  "https://a.cn/x", ""},
        ShareCase{"an address after the marker is no code", "密码：\r\nhttps://a.cn/x",
                  "https://a.cn/x", ""},
        ShareCase{"a marker without code", "https://pan.baidu.com/s/1x 提取码：无",
                  "https://pan.baidu.com/s/1x", ""},
        ShareCase{"密码 inside a title before the link",
                  "忘记密码怎么办 https://pan.baidu.com/s/1x", "https://pan.baidu.com/s/1x", ""},
        ShareCase{"an archive password is never the code",
                  "https://pan.baidu.com/s/1x 解压密码：abcd", "https://pan.baidu.com/s/1x", ""},
        ShareCase{"解压码 before the share code", "https://a.cn/x 解压码: zzzz 提取码: ab12",
                  "https://a.cn/x", "ab12"}));

// A code in the query is read while the address is kept whole, fragment included. "pwd" matches in
// any case. "p" counts only on a share host; elsewhere it is taken as a page number. A marker
// written after '?' is cut off the address, and its code is read.
INSTANTIATE_TEST_SUITE_P(
    CodesInAddresses, ShareCases,
    ::testing::Values(ShareCase{"?pwd=", "https://pan.baidu.com/s/1x?pwd=ab12",
                                "https://pan.baidu.com/s/1x?pwd=ab12", "ab12"},
                      ShareCase{"&pwd= before a fragment", "https://a.cn/s?x=1&PWD=ab12#/list",
                                "https://a.cn/s?x=1&PWD=ab12#/list", "ab12"},
                      ShareCase{"?password=", "https://115.com/s/sw1?password=g749#",
                                "https://115.com/s/sw1?password=g749#", "g749"},
                      ShareCase{"?p= on a share host", "https://u1.ctfile.com/f/1-2?p=8355",
                                "https://u1.ctfile.com/f/1-2?p=8355", "8355"},
                      ShareCase{"?p= elsewhere is a page number", "https://a.cn/list?p=1234",
                                "https://a.cn/list?p=1234", ""},
                      ShareCase{"the marker inside the address, 123pan's way",
                                "https://www.123pan.com/s/kb-Vg?提取码:cMgA",
                                "https://www.123pan.com/s/kb-Vg", "cMgA"}));

// A bracketed code just before a link is that link's, but not with other text in between. A share
// with a code wins over one without, and of two with codes the first wins. A code after an address
// belongs to it, even on a later line. A share host wins over another page, whether or not both
// have codes; otherwise the first address wins. A bare code must be exactly four characters, after
// exactly one space, following a share host's address.
INSTANTIATE_TEST_SUITE_P(
    ChoosingTheShare, ShareCases,
    ::testing::Values(
        ShareCase{"a code before the link", "资料下载（提取码：k3j9）：https://pan.baidu.com/s/1x",
                  "https://pan.baidu.com/s/1x", "k3j9"},
        ShareCase{"a code far before the link is not its", "提取码：k3j9 see page 2 https://a.cn/x",
                  "https://a.cn/x", ""},
        ShareCase{"the share with a code comes first",
                  "https://pan.quark.cn/s/aa\r\nhttps://pan.baidu.com/s/1x 提取码: ab12",
                  "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{
            "of two shares with codes the first",
            "https://pan.baidu.com/s/1x 提取码: ab12\r\nhttps://share.weiyun.com/5M 提取码：java",
            "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{
            "a code given first for the second address",
            "视频：https://pan.quark.cn/s/aa\r\n资料（提取码：k3j9）：https://pan.baidu.com/s/1x",
            "https://pan.baidu.com/s/1x", "k3j9"},
        ShareCase{"a code right after an address is its, whatever follows",
                  "A：https://pan.baidu.com/s/1x 提取码：ab12 B：https://pan.quark.cn/s/aa",
                  "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{"a code on its own line after an address is its",
                  "https://pan.quark.cn/s/aa\r\n说明\r\n提取码：ab12\r\nhttps://pan.baidu.com/s/1x",
                  "https://pan.quark.cn/s/aa", "ab12"},
        ShareCase{"a code belongs to the address it follows",
                  "https://a.cn/x 看这里 https://pan.baidu.com/s/1x\r\n提取码: ab12",
                  "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{
            "a share host with a code before another page with one",
            "论坛 https://bbs.a.cn/t/1 密码：zz99\r\n网盘 https://pan.baidu.com/s/1x 提取码：ab12",
            "https://pan.baidu.com/s/1x", "ab12"},
        ShareCase{"without codes, a share host before another page",
                  "https://a.cn/x https://pan.quark.cn/s/aa", "https://pan.quark.cn/s/aa", ""},
        ShareCase{"without share host, the first address", "https://a.cn/x https://b.cn/y",
                  "https://a.cn/x", ""},
        ShareCase{"a bare four-character code after a share host",
                  "https://pan.baidu.com/e/1x rvib\r\n", "https://pan.baidu.com/e/1x", "rvib"},
        ShareCase{"a bare code needs exactly one space", "https://pan.baidu.com/s/1x  rvib",
                  "https://pan.baidu.com/s/1x", ""},
        ShareCase{"a bare code needs a share host", "https://a.cn/x rvib", "https://a.cn/x", ""},
        ShareCase{"a bare code is four characters", "https://pan.baidu.com/s/1x rvib2",
                  "https://pan.baidu.com/s/1x", ""}));

// Every share of a message, each once, the likely one, and an archive's password.
struct SharesCase {
    const char* what;
    AnsiText message;
    std::vector<FoundShare> shares;
    // The expected `likely` index points into `shares` as listed here.
    std::size_t likely;
    AnsiText archive_password;

    friend void PrintTo(const SharesCase& c, std::ostream* out) { *out << c.what; }
};

class SharesCases : public ::testing::TestWithParam<SharesCase> {};

// Links and codes are compared position by position, so order is part of the expectation.
TEST_P(SharesCases, OffersEveryShareOnce) {
    const SharesCase& c = GetParam();
    const std::optional<SharesInMessage> found = read_shares(c.message);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->shares.size(), c.shares.size());
    for (std::size_t i = 0; i < c.shares.size(); ++i) {
        EXPECT_EQ(found->shares[i].link, c.shares[i].link) << i;
        EXPECT_EQ(found->shares[i].code, c.shares[i].code) << i;
    }
    EXPECT_EQ(found->likely, c.likely);
    EXPECT_EQ(found->archive_password, c.archive_password);
}

// Shares keep message order. Pages that are not shares are dropped, unless no share exists, in
// which case only the first address is kept. An address followed by a code counts as a share on
// any host. Duplicates by identity merge into the first-written link with the first code given.
// Bare codes follow list signs of either width, but not in a message that also has a marked code.
// The archive password is the first one found, in Chinese or English, and a site's name is not
// one.
INSTANTIATE_TEST_SUITE_P(
    SeveralShares, SharesCases,
    ::testing::Values(
        SharesCase{"three drives, in the message's order",
                   "https://wwrr.lanzoul.com/iWyg\r\n百度：https://pan.baidu.com/s/1jL?pwd=ykyi "
                   "提取码: ykyi\r\n夸克：https://pan.quark.cn/s/08e6?pwd=rsF0\r\n提取码：rsF0",
                   {{"https://wwrr.lanzoul.com/iWyg", ""},
                    {"https://pan.baidu.com/s/1jL?pwd=ykyi", "ykyi"},
                    {"https://pan.quark.cn/s/08e6?pwd=rsF0", "rsF0"}},
                   1,
                   ""},
        SharesCase{"pages that are no share are left out",
                   "教程 https://github.com/a/b\r\nhttps://pan.quark.cn/s/aa\r\n"
                   "https://pan.baidu.com/s/1x 提取码: ab12",
                   {{"https://pan.quark.cn/s/aa", ""}, {"https://pan.baidu.com/s/1x", "ab12"}},
                   1,
                   ""},
        SharesCase{"an address with a code is a share wherever it is",
                   "论坛 https://bbs.a.cn/t/1 密码：zz99\r\n网盘 https://pan.baidu.com/s/1x",
                   {{"https://bbs.a.cn/t/1", "zz99"}, {"https://pan.baidu.com/s/1x", ""}},
                   0,
                   ""},
        SharesCase{"the same share twice is one, with the first code given for it",
                   "https://pan.baidu.com/s/1x\r\nhttp://PAN.baidu.com/s/1x?pwd=ab12#list "
                   "https://pan.quark.cn/s/aa",
                   {{"https://pan.baidu.com/s/1x", "ab12"}, {"https://pan.quark.cn/s/aa", ""}},
                   0,
                   ""},
        SharesCase{"without a share, the first address alone",
                   "https://a.cn/x https://b.cn/y",
                   {{"https://a.cn/x", ""}},
                   0,
                   ""},
        SharesCase{"bare codes in a list of shares, one for each",
                   "白羊‖a.zip‖https://www.123pan.com/s/g21F-O4xL‖Fbov\r\n"
                   "柚稚‖https://www.123pan.com/s/yFi9-fjSR.html‖enLh\r\n"
                   "主页‖https://ming.cn/‖rom 下载 https://www.123684.com/s/FcMZ-UFKR",
                   {{"https://www.123pan.com/s/g21F-O4xL", "Fbov"},
                    {"https://www.123pan.com/s/yFi9-fjSR.html", "enLh"},
                    {"https://www.123684.com/s/FcMZ-UFKR", ""}},
                   0,
                   ""},
        SharesCase{"a bare code after a list sign of another width",
                   "https://pan.baidu.com/s/1x|ab12｜https://pan.quark.cn/s/aa｜cd34",
                   {{"https://pan.baidu.com/s/1x", "ab12"}, {"https://pan.quark.cn/s/aa", "cd34"}},
                   0,
                   ""},
        SharesCase{"no bare code beside a marked one",
                   "https://pan.baidu.com/s/1x 提取码: ab12\r\nhttps://pan.quark.cn/s/aa look",
                   {{"https://pan.baidu.com/s/1x", "ab12"}, {"https://pan.quark.cn/s/aa", ""}},
                   0,
                   ""},
        SharesCase{"an archive's password is kept apart from the codes",
                   "https://pan.baidu.com/s/1rI?pwd=slk1\r\nhttps://www.aliyundrive.com/s/VDl\r\n"
                   "PS:解压密码都是52pj，阿里云由于不能分享压缩包",
                   {{"https://pan.baidu.com/s/1rI?pwd=slk1", "slk1"},
                    {"https://www.aliyundrive.com/s/VDl", ""}},
                   0,
                   "52pj"},
        SharesCase{"the first archive password, in English too",
                   "https://pan.baidu.com/s/1x 提取码：ab12 Unzip password: qq11 解压码：zz22",
                   {{"https://pan.baidu.com/s/1x", "ab12"}},
                   0,
                   "qq11"},
        SharesCase{"an archive password that is a site's name is none",
                   "https://pan.baidu.com/s/1x 提取码：a5ad 解压密码：www.sysadm.cc",
                   {{"https://pan.baidu.com/s/1x", "a5ad"}},
                   0,
                   ""}));

}  // namespace
}  // namespace qp
