// The two buttons with the smart reading chosen: what they show, open and copy.
#include "extract/smart_readers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/headless_fixture.h"
#include "tests/support/program_texts.h"
#include "text/text_search.h"

namespace qp {
namespace {

using Effects = std::vector<Effect>;

// Runs the two smart buttons on a headless host and compares the ordered effects they record. The
// share button reads every share in the clipboard. With one share it fills the three boxes, opens
// the address (with the code added where the drive reads it) and copies the code. With several it
// first shows a menu at the button, and only the chosen share goes on. Each share read is also
// stored among the recent shares. The plain-link button opens the first address found. Both
// buttons show a message and change nothing when the clipboard holds no address.
const AnsiText kLink = "https://pan.baidu.com/s/1AbC-dEf_9";
// Baidu reads the code from the address: it is opened with it.
const AnsiText kLinkWithCode = "https://pan.baidu.com/s/1AbC-dEf_9?pwd=x7Kq";

// The fixture's helpers set the options before filling the clipboard, so each button sees them
// already in force. Effects accumulate until `clear_effects`.
class SmartReaders : public HeadlessTest {
  protected:
    // Every test starts with known, non-empty clipboard text.
    SmartReaders() { copy("before"); }

    const Effects& read_share(const AnsiText& clipboard, bool open_and_copy = true,
                              bool minimize = false) {
        set_option(kOpenAndCopy, open_and_copy);
        set_option(kMinimizeOption, minimize);
        copy(clipboard);
        read_protected_share_smartly(host);
        return host.effects();
    }

    // The plain-link button has no open-and-copy option to set; it always opens.
    const Effects& read_link(const AnsiText& clipboard, bool minimize = false) {
        set_option(kMinimizeOption, minimize);
        copy(clipboard);
        read_plain_link_smartly(host);
        return host.effects();
    }
};

TEST_F(SmartReaders, OpensTheShareAndCopiesItsCode) {
    const AnsiText message =
        "百度网盘：https://pan.baidu.com/s/1AbC-dEf_9（提取码：x7Kq）\r\n--来自百度网盘";
    // The link box and the opened URL both carry "?pwd=x7Kq", while the code box and clipboard get
    // the bare code. The CR LF is removed in the message box.
    EXPECT_EQ(read_share(message),
              (Effects{
                  Effect::control_text(
                      kMessageBox,
                      "百度网盘：https://pan.baidu.com/s/1AbC-dEf_9（提取码：x7Kq）--来自百度网盘"),
                  Effect::control_text(kCodeBox, "x7Kq"),
                  Effect::control_text(kShareLinkBox, kLinkWithCode),
                  Effect::url_opened(kLinkWithCode),
                  Effect::clipboard_written("x7Kq"),
              }));
}

TEST_F(SmartReaders, MinimizesAfterOpeningAndBeforeCopying) {
    // Six effects: three box writes, the opened URL, minimizing, then the clipboard write.
    // Minimizing must fall between opening and copying.
    const Effects& effects = read_share("https://pan.baidu.com/s/1AbC-dEf_9 密码:x7Kq", true, true);
    ASSERT_EQ(effects.size(), 6u);
    EXPECT_EQ(effects[3], Effect::url_opened(kLinkWithCode));
    EXPECT_EQ(effects[4], Effect::main_minimized());
    EXPECT_EQ(effects[5], Effect::clipboard_written("x7Kq"));
}

TEST_F(SmartReaders, AShareWithoutCodeLeavesTheClipboardAsItWas) {
    const AnsiText message =
        "我用夸克网盘分享了「资料」\r\n链接：https://pan.quark.cn/s/7011783a0347";
    // Without a code, the code box is emptied and there is no clipboard write, so the message
    // stays on the clipboard.
    EXPECT_EQ(
        read_share(message),
        (Effects{
            Effect::control_text(
                kMessageBox, "我用夸克网盘分享了「资料」链接：https://pan.quark.cn/s/7011783a0347"),
            Effect::control_text(kCodeBox, ""),
            Effect::control_text(kShareLinkBox, "https://pan.quark.cn/s/7011783a0347"),
            Effect::url_opened("https://pan.quark.cn/s/7011783a0347"),
        }));
    EXPECT_EQ(host.clipboard(), message);
}

TEST_F(SmartReaders, WithOpenAndCopyOffFillsTheBoxesOnly) {
    // With the option off, only the three boxes are written.
    EXPECT_EQ(read_share("https://pan.baidu.com/s/1AbC-dEf_9 密码:x7Kq", false),
              (Effects{
                  Effect::control_text(kMessageBox, "https://pan.baidu.com/s/1AbC-dEf_9 密码:x7Kq"),
                  Effect::control_text(kCodeBox, "x7Kq"),
                  Effect::control_text(kShareLinkBox, kLinkWithCode),
              }));
    // The second-use button works on what the boxes show.
    host.clear_effects();
    // The second-use button works from the boxes alone: it opens the link box's address and copies
    // the code box's text.
    click(kSecondUse);
    EXPECT_EQ(host.effects(),
              (Effects{Effect::url_opened(kLinkWithCode), Effect::clipboard_written("x7Kq")}));
}

TEST_F(SmartReaders, WithoutAnAddressOnlyTheMessage) {
    host.set_control_text(kMessageBox, "kept");
    // Empty text, a marker without an address, and a host with no path all count as having no
    // address.
    for (const AnsiText& clipboard :
         {AnsiText(""), AnsiText("提取码：x7Kq"), AnsiText("pan.baidu.com")}) {
        host.clear_effects();
        EXPECT_EQ(read_share(clipboard),
                  (Effects{Effect::message_shown("剪辑板里没有找到网盘链接", "提醒：",
                                                 MessageStyle::information, Window::main)}));
        // The clipboard keeps whatever was copied, and the message box keeps "kept" through every
        // attempt.
        EXPECT_EQ(host.clipboard(), clipboard);
    }
    EXPECT_EQ(host.text_of(kMessageBox), "kept");
}

// Three shares on three drives: Lanzou without a code, Baidu and Quark with theirs.
const AnsiText kThreeShares =
    "链接一：https://wwrr.lanzoul.com/iWygL80iy91e\r\n"
    "链接二：https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX 提取码: ykyi\r\n"
    "连接三：https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0\r\n提取码：rsF0";

// Each item is "&" plus its number as the menu accelerator, the drive name, two spaces, the
// address without scheme, a tab, then the code or 无提取码.
const std::vector<AnsiText> kThreeSharesMenu = {
    "&1 蓝奏云  wwrr.lanzoul.com/iWygL80iy91e\t无提取码",
    "&2 百度网盘  pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX\t提取码 ykyi",
    "&3 夸克网盘  pan.quark.cn/s/08e6a51baaf3?pwd=rsF0\t提取码 rsF0",
};

TEST_F(SmartReaders, OfSeveralSharesTheUserTakesOneFromAMenuAtTheButton) {
    // `answer_next_menu` takes a zero-based index: 2 picks the third item (Quark). The menu itself
    // is shown with index 1, the Baidu share, highlighted.
    host.set_time(1765600000);
    host.answer_next_menu(2);
    // The menu comes before any box write. The chosen Quark address already carries its code, so
    // it is opened unchanged.
    EXPECT_EQ(
        read_share(kThreeShares),
        (Effects{
            Effect::menu_shown(kOpenShare, kThreeSharesMenu, 1),
            Effect::control_text(kMessageBox, text_replace(kThreeShares, "\r\n")),
            Effect::control_text(kCodeBox, "rsF0"),
            Effect::control_text(kShareLinkBox, "https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0"),
            Effect::url_opened("https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0"),
            Effect::clipboard_written("rsF0"),
        }));
}

TEST_F(SmartReaders, EnterTakesTheLikelyShareWithItsCodeInTheAddress) {
    // Answering with the highlighted index 1 takes Baidu. Its address gets "?pwd=ykyi", and with
    // minimize on there are seven effects: menu, three boxes, opened, minimized, copied.
    host.answer_next_menu(1);
    const Effects& effects = read_share(kThreeShares, true, true);
    ASSERT_EQ(effects.size(), 7u);
    EXPECT_EQ(effects[3],
              Effect::control_text(kShareLinkBox,
                                   "https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX?pwd=ykyi"));
    EXPECT_EQ(effects[4],
              Effect::url_opened("https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX?pwd=ykyi"));
    EXPECT_EQ(effects[5], Effect::main_minimized());
    EXPECT_EQ(effects[6], Effect::clipboard_written("ykyi"));
}

TEST_F(SmartReaders, TakingNoShareChangesNothing) {
    host.set_control_text(kMessageBox, "kept");
    host.clear_effects();
    // `std::nullopt` is a dismissed menu: only the menu effect is recorded, and the clipboard,
    // message box and stored recent shares are untouched.
    host.answer_next_menu(std::nullopt);
    EXPECT_EQ(read_share(kThreeShares),
              (Effects{Effect::menu_shown(kOpenShare, kThreeSharesMenu, 1)}));
    EXPECT_EQ(host.clipboard(), kThreeShares);
    EXPECT_EQ(host.text_of(kMessageBox), "kept");
    EXPECT_EQ(host.recent_share_writes(), 0);
}

TEST_F(SmartReaders, TheMenuOffersTheFirstNineShares) {
    AnsiText message;
    // Twelve Quark shares without code come first, then a Baidu share with its code, thirteen in
    // all.
    for (int i = 1; i <= 12; ++i) {
        message =
            text_concat(message, text_concat("https://pan.quark.cn/s/", std::to_string(i).c_str()));
        message = text_concat(message, " ");
    }
    message = text_concat(message, "https://pan.baidu.com/s/1x 提取码: ab12");
    host.answer_next_menu(std::nullopt);
    const Effects& effects = read_share(message);
    ASSERT_EQ(effects.size(), 1u);
    // Only nine are offered, so the Baidu share, the only one with a code, is not in the menu.
    ASSERT_EQ(effects[0].items.size(), 9u);
    EXPECT_EQ(effects[0].items[8], "&9 夸克网盘  pan.quark.cn/s/9\t无提取码");
    // Of the nine offered none has a code: the first, on a known host, is highlighted.
    EXPECT_EQ(effects[0].index, 0u);
}

// Other hosts are named by their host. A '&' in the address is doubled so the menu shows it rather
// than taking it as an accelerator. A long ctfile path is shortened with "…" in the middle, and a
// code read from the query shows as the item's code.
TEST_F(SmartReaders, MenuItemsNameDriveAddressAndCode) {
    const struct {
        AnsiText message;
        AnsiText item;
    } cases[] = {
        {"https://www.alipan.com/s/FSPvImidhHM 提取码: 97dn",
         "&1 阿里云盘  www.alipan.com/s/FSPvImidhHM\t提取码 97dn"},
        {"https://cloud.189.cn/t/WeSIX8XAYzJb(访问码:kid8)",
         "&1 天翼云盘  cloud.189.cn/t/WeSIX8XAYzJb\t提取码 kid8"},
        {"http://bbs.a.cn/t?a=1&b=2 密码: zz99", "&1 bbs.a.cn  bbs.a.cn/t?a=1&&b=2\t提取码 zz99"},
        {"https://115.com/s/swnqmqk25jn?password=0000#",
         "&1 115网盘  115.com/s/swnqmqk25jn?password=0000#\t提取码 0000"},
        {"https://url66.ctfile.com/d/44876842-44228130-69b279?p=YXEF",
         "&1 城通网盘  url66.ctfile.com/d/4487684…-69b279?p=YXEF\t提取码 YXEF"},
    };
    for (const auto& c : cases) {
        host.clear_effects();
        host.answer_next_menu(std::nullopt);
        // A second share makes the menu.
        const Effects& effects =
            read_share(text_concat(c.message, "\r\nhttps://pan.quark.cn/s/aa"));
        ASSERT_FALSE(effects.empty());
        ASSERT_EQ(effects[0].kind, Effect::Kind::menu_shown);
        EXPECT_EQ(effects[0].items.at(0), c.item);
        EXPECT_EQ(effects[0].items.at(1), "&2 夸克网盘  pan.quark.cn/s/aa\t无提取码");
    }
}

// The github address is not a share, so only one share remains and it is opened directly with its
// code added.
TEST_F(SmartReaders, OneShareAmongOtherPagesShowsNoMenu) {
    const Effects& effects =
        read_share("教程 https://github.com/a/b\r\nhttps://pan.baidu.com/s/1x 提取码: ab12");
    for (const Effect& effect : effects) EXPECT_NE(effect.kind, Effect::Kind::menu_shown);
    EXPECT_EQ(host.text_of(kShareLinkBox), "https://pan.baidu.com/s/1x?pwd=ab12");
}

TEST_F(SmartReaders, EachShareReadIsKeptWithItsArchivePasswordNewestFirst) {
    // Stored entries are time, tab, address as opened, tab, code, tab, archive password, newest
    // first.
    host.preset_stored_smart_reading(true);
    host.set_time(1765600000);
    read_share("https://pan.baidu.com/s/1x 提取码: ab12 解压密码：52pj");
    host.set_time(1765600060);
    // Even with open-and-copy off, the share read is stored, with an empty code and an empty
    // archive password.
    read_share("https://pan.quark.cn/s/aa", false);  // read only: kept all the same
    EXPECT_EQ(
        host.stored_recent_shares(),
        (std::vector<AnsiText>{"1765600060\thttps://pan.quark.cn/s/aa\t\t",
                               "1765600000\thttps://pan.baidu.com/s/1x?pwd=ab12\tab12\t52pj"}));
    // The same share again moves to the top.
    host.set_time(1765600120);
    // This is the same share by identity, so its old entry goes. The new one at the top has no
    // archive password, because this message gives none.
    read_share("链接: https://pan.baidu.com/s/1x?pwd=ab12 提取码: ab12");
    EXPECT_EQ(host.stored_recent_shares(),
              (std::vector<AnsiText>{"1765600120\thttps://pan.baidu.com/s/1x?pwd=ab12\tab12\t",
                                     "1765600060\thttps://pan.quark.cn/s/aa\t\t"}));
}

TEST_F(SmartReaders, PlainLinkOpensTheFirstAddressCutWhereItEnds) {
    // The address ends at the full-width bracket and only the first one is taken. This button
    // opens before writing the link box, the opposite of the share button.
    EXPECT_EQ(read_link("请打开 https://www.example.com/a（官网） 然后 https://b.cn"),
              (Effects{
                  Effect::url_opened("https://www.example.com/a"),
                  Effect::control_text(kLinkBox, "https://www.example.com/a"),
              }));
    host.clear_effects();
    EXPECT_EQ(read_link("见pan.baidu.com/s/1x。", true),
              (Effects{
                  Effect::url_opened("https://pan.baidu.com/s/1x"),
                  Effect::main_minimized(),
                  Effect::control_text(kLinkBox, "https://pan.baidu.com/s/1x"),
              }));
}

TEST_F(SmartReaders, PlainLinkWithoutAddressOnlyTheMessage) {
    // Empty text and a scheme with nothing after it both give the no-address message, from the
    // program texts converted to code page 936.
    for (const AnsiText& clipboard : {AnsiText(""), AnsiText("http:// 没有")}) {
        host.clear_effects();
        EXPECT_EQ(read_link(clipboard),
                  (Effects{Effect::message_shown(cp936_of(texts::kNoAddress),
                                                 cp936_of(texts::kNoAddressTitle),
                                                 MessageStyle::information, Window::main)}));
    }
}

}  // namespace
}  // namespace qp
