// The recent shares of the smart reading in the real program: kept in the registry across a
// start, used again from the extras menu (a right click on the background and the system menu),
// cleared, removed with the option, and read without harm however damaged the value is.
#include <string>
#include <vector>

#include "smart_shares.h"

namespace qp::e2e {
namespace {

using RecentShares = SmartReadingOn;

TEST_F(RecentShares, KeptAcrossAStartAndOpenedAgainFromTheExtrasMenu) {
    ASSERT_TRUE(app.click(kOpenShare));
    ASSERT_TRUE(app.press(VK_RETURN));
    ASSERT_TRUE(app.menu_closed());
    expect_taken(kBaidu);
    ASSERT_TRUE(clipboard::put(kThreeShares));
    ASSERT_TRUE(app.click(kOpenShare));
    ASSERT_TRUE(app.press('3'));
    ASSERT_TRUE(app.menu_closed());
    expect_taken(kQuark);
    ASSERT_TRUE(recent_shares_are({kQuark, kBaidu}));
    const std::vector<std::wstring> stored = settings::recent_shares().value();

    ASSERT_TRUE(app.press(VK_ESCAPE));
    ASSERT_TRUE(app.ended_with(0));
    Program again;
    ASSERT_TRUE(again.start());
    const std::vector<std::wstring> shares = {
        L"&1 夸克网盘  pan.quark.cn/s/08e6a51baaf3?pwd=rsF0  rsF0  " +
            shown_time(time_of(stored[0])) + L" >",
        L"&2 百度网盘  pan.baidu.com/s/1jLJqPS-7S…babDX?pwd=ykyi  ykyi  " +
            shown_time(time_of(stored[1])) + L" >",
        L"-",
        L"清除最近的分享",
    };

    // From the keyboard: H opens the recent shares, 2 the second, O opens it.
    ASSERT_TRUE(again.right_click_for_menu(kBackground));
    ASSERT_TRUE(again.menus_show({kExtrasMenu}));
    ASSERT_TRUE(again.press('H'));
    ASSERT_TRUE(again.press('2'));
    std::vector<std::wstring> recent = shares;
    recent[1] += L" [highlighted]";
    ASSERT_TRUE(
        again.menus_show({{L"最近的分享(&H) > [highlighted]", kExtrasMenu[1], kExtrasMenu[2]},
                          recent,
                          {L"打开并复制提取码(&O) [highlighted]", L"只复制提取码(&C)\tykyi"}}));
    EXPECT_TRUE(again.save_menus_screenshot(L"recent-shares"));
    ASSERT_TRUE(clipboard::put(L"something else"));
    ASSERT_TRUE(again.press('O'));
    ASSERT_TRUE(again.menu_closed());
    EXPECT_TRUE(urls.are({kBaidu.address}));
    EXPECT_TRUE(clipboard::holds(kBaidu.code));
    // "打开网址后自动最小化" is ticked again at the start.
    EXPECT_TRUE(again.minimized(true));
    EXPECT_TRUE(recent_shares_are({kBaidu, kQuark}));
    ASSERT_TRUE(again.restore());

    // With the mouse: the second is the Quark share now.
    ASSERT_TRUE(again.right_click_for_menu(kBackground));
    ASSERT_TRUE(again.click_menu_item(L"最近的分享"));
    ASSERT_TRUE(again.click_menu_item(L"&2 夸克网盘"));
    ASSERT_TRUE(again.click_menu_item(L"打开并复制提取码"));
    ASSERT_TRUE(again.menu_closed());
    EXPECT_TRUE(urls.are({kQuark.address}));
    EXPECT_TRUE(clipboard::holds(kQuark.code));
    EXPECT_TRUE(again.minimized(true));
    EXPECT_TRUE(recent_shares_are({kQuark, kBaidu}));
}

// Shares of earlier days, one with the password of its archive and one without a code.
const Share kBaiduWithArchive{kBaidu.address, kBaidu.code, L"52pj"};
const std::vector<std::wstring> kEarlierShares = {
    kept(1765600000, kBaiduWithArchive),
    kept(1765500000, kLanzou),
};

TEST_F(RecentShares, UsedFromTheSystemMenu) {
    ASSERT_TRUE(settings::put_strings(L"RecentShares", kEarlierShares));
    ASSERT_TRUE(app.open_system_menu());
    ASSERT_TRUE(app.press('H'));
    ASSERT_TRUE(app.press('1'));
    ASSERT_TRUE(app.menus_show(
        {{L"…", L"-", L"最近的分享(&H) > [highlighted]", kExtrasMenu[1], kExtrasMenu[2]},
         {L"&1 百度网盘  pan.baidu.com/s/1jLJqPS-7S…babDX?pwd=ykyi  ykyi  " +
              shown_time(1765600000) + L" > [highlighted]",
          L"&2 蓝奏云  wwrr.lanzoul.com/iWygL80iy91e  无提取码  " + shown_time(1765500000) + L" >",
          L"-", L"清除最近的分享"},
         {L"打开并复制提取码(&O) [highlighted]", L"只复制提取码(&C)\tykyi",
          L"复制解压密码(&A)\t52pj"}}));
    ASSERT_TRUE(app.press('A'));
    ASSERT_TRUE(app.menu_closed());
    EXPECT_TRUE(clipboard::holds(L"52pj"));

    // The share without a code can only be opened; the clipboard keeps what it holds.
    ASSERT_TRUE(app.open_system_menu());
    ASSERT_TRUE(app.press('H'));
    ASSERT_TRUE(app.press('2'));
    ASSERT_TRUE(
        app.menus_show({{L"…", L"最近的分享(&H) > [highlighted]", kExtrasMenu[1], kExtrasMenu[2]},
                        {L"…", L"-", L"清除最近的分享"},
                        {L"打开(&O) [highlighted]"}}));
    ASSERT_TRUE(app.press('O'));
    ASSERT_TRUE(app.menu_closed());
    EXPECT_TRUE(urls.are({kLanzou.address}));
    EXPECT_TRUE(clipboard::holds(L"52pj"));
    EXPECT_TRUE(recent_shares_are({kLanzou, kBaiduWithArchive}));
}

TEST_F(RecentShares, ClearedThenRemovedWithTheOptionAndNeverKeptWhileItIsOff) {
    ASSERT_TRUE(settings::put_strings(L"RecentShares", kEarlierShares));
    ASSERT_TRUE(app.right_click_for_menu(kBackground));
    ASSERT_TRUE(app.click_menu_item(L"最近的分享"));
    ASSERT_TRUE(app.click_menu_item(L"清除最近的分享"));
    ASSERT_TRUE(app.menu_closed());
    EXPECT_TRUE(recent_shares_are({}));
    EXPECT_TRUE(settings::smart_reading_is(1));

    ASSERT_TRUE(app.right_click_for_menu(kBackground));
    ASSERT_TRUE(app.press('H'));
    EXPECT_TRUE(app.menus_show({{L"最近的分享(&H) > [highlighted]", kExtrasMenu[1], kExtrasMenu[2]},
                                {L"（还没有分享） [highlighted] [greyed]"}}));
    ASSERT_TRUE(app.leave_menus());

    // A share read again, then the option turned off: the key goes with the list.
    ASSERT_TRUE(app.click(kOpenShare));
    ASSERT_TRUE(app.press(VK_RETURN));
    ASSERT_TRUE(app.menu_closed());
    expect_taken(kBaidu);
    ASSERT_TRUE(recent_shares_are({kBaidu}));
    ASSERT_TRUE(app.right_click_for_menu(kBackground));
    ASSERT_TRUE(app.click_menu_item(L"智能识别网盘链接和提取码"));
    ASSERT_TRUE(app.menu_closed());
    EXPECT_TRUE(settings::smart_reading_is(-1));
    ASSERT_TRUE(app.right_click_for_menu(kBackground));
    EXPECT_TRUE(app.menus_show({{L"智能识别网盘链接和提取码", kExtrasMenu[2]}}));
    ASSERT_TRUE(app.leave_menus());

    // The default reading opens a share and keeps nothing.
    ASSERT_TRUE(clipboard::put(L"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2"));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(urls.are({L"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh"}));
    EXPECT_FALSE(settings::kept());
}

// Another copy of the program turned the option off, which removed the key: a share this one
// opens then leaves no key with a list alone behind.
TEST_F(RecentShares, AreNotKeptAloneAfterAnotherCopyTurnedTheOptionOff) {
    ASSERT_TRUE(app.click(kOpenShare));
    ASSERT_TRUE(app.press(VK_RETURN));
    ASSERT_TRUE(app.menu_closed());
    expect_taken(kBaidu);
    ASSERT_TRUE(recent_shares_are({kBaidu}));

    settings::remove_all();
    ASSERT_TRUE(clipboard::put(kThreeShares));
    ASSERT_TRUE(app.click(kOpenShare));
    ASSERT_TRUE(app.press('3'));
    ASSERT_TRUE(app.menu_closed());
    expect_taken(kQuark);
    EXPECT_FALSE(settings::kept());
}

// A registry value of this type and content, however far from what the program writes.
struct Damaged {
    const char* name;
    DWORD type;
    std::wstring strings;  // the value's characters, zeros included
    bool odd_byte;         // its last character cut in half: an odd number of bytes
    // The recent shares' submenu that the program shows then.
    std::vector<std::wstring> menu;
};

const std::vector<std::wstring> kNoShare = {L"（还没有分享） [greyed]"};

// A sound share kept of a Quark address, as the submenu shows it.
std::wstring quark_share(const std::wstring& path) {
    return kept(1765600000, {L"https://pan.quark.cn/s/" + path, L""});
}
std::wstring quark_look(int number, const std::wstring& path) {
    const std::wstring digits = std::to_wstring(number);
    return digits.substr(0, digits.size() - 1) + L"&" + digits.back() +
           L" 夸克网盘  pan.quark.cn/s/" + path + L"  无提取码  " + shown_time(1765600000) + L" >";
}

std::vector<Damaged> damaged_values() {
    const std::wstring zero(1, L'\0');
    std::vector<Damaged> values = {
        {"a sound share as REG_SZ", REG_SZ, quark_share(L"a1") + zero, false, kNoShare},
        {"bytes of no text as REG_BINARY", REG_BINARY,
         std::wstring{0xD800, 0x0001, 0xFFFF, 0x0000, 0xDFFF, L'\t', L'g'}, true, kNoShare},
        {"damaged strings around sound ones, the last unterminated and ended by half a "
         "character",
         REG_MULTI_SZ,
         L"x\tq" + zero + quark_share(L"a1") + zero + quark_share(L"\"a3") + zero +
             L"12\tfile:///c:/x\t\t" + zero + quark_share(L"a1") + zero +
             L"1765600000\thttps://pan.quark.cn/s/a3\t\xD800"
             L"abc\t" +
             zero + quark_share(L"a2") + zero,
         true,
         {quark_look(1, L"a1"), quark_look(2, L"a2"), L"-", L"清除最近的分享"}},
        // A sound share first, then more than the program reads at all.
        {"larger than any sound list", REG_MULTI_SZ,
         quark_share(L"a1") + zero + std::wstring(1 << 19, L'a') + zero, false, kNoShare},
    };
    Damaged many{"more shares than are kept", REG_MULTI_SZ, L"", false, {}};
    for (int i = 1; i <= 14; ++i) {
        many.strings += quark_share(L"n" + std::to_wstring(i)) + zero;
        if (i <= 10) many.menu.push_back(quark_look(i, L"n" + std::to_wstring(i)));
    }
    many.menu.insert(many.menu.end(), {L"-", L"清除最近的分享"});
    values.push_back(many);
    Damaged late{"a sound share after 60,000 damaged ones",
                 REG_MULTI_SZ,
                 L"",
                 false,
                 {quark_look(1, L"late"), L"-", L"清除最近的分享"}};
    for (int i = 0; i < 60000; ++i) late.strings += L"1\t\t\t" + zero;
    late.strings += quark_share(L"late") + zero;
    values.push_back(late);
    return values;
}

// The value kept beside the smart reading's choice, as a user who never changes it again has.
testing::AssertionResult keep_damaged(const Damaged& value) {
    settings::remove_all();
    if (testing::AssertionResult on = settings::keep_smart_reading(); !on) return on;
    const std::wstring strings = value.strings + L'\0';
    return settings::put(
        L"RecentShares", value.type, strings.data(),
        static_cast<DWORD>(strings.size() * sizeof(wchar_t) - (value.odd_byte ? 1 : 0)));
}

TEST(RecentSharesDamaged, AreReadWithoutHarmAndGiveWayToTheSharesTaken) {
    const std::vector<Damaged> values = damaged_values();
    for (const Damaged& value : values) {
        SCOPED_TRACE(value.name);
        ASSERT_TRUE(keep_damaged(value));
        Program app;
        ASSERT_TRUE(app.start());
        ASSERT_TRUE(app.right_click_for_menu(kBackground));
        ASSERT_TRUE(app.press('H'));
        // The key opens the submenu with its first item highlighted.
        std::vector<std::wstring> submenu = value.menu;
        submenu[0] = submenu[0].substr(0, submenu[0].find(L" [greyed]")) + L" [highlighted]" +
                     (value.menu == kNoShare ? L" [greyed]" : L"");
        EXPECT_TRUE(app.menus_show(
            {{L"最近的分享(&H) > [highlighted]", kExtrasMenu[1], kExtrasMenu[2]}, submenu}));
        ASSERT_TRUE(app.leave_menus());
    }

    // A share taken puts a sound list in place of the bytes of no text.
    ASSERT_TRUE(keep_damaged(values[1]));
    OpenedUrls urls;
    urls.mark();
    Program app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(clipboard::put(L"https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX 提取码: ykyi"));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(urls.are({kBaidu.address}));
    EXPECT_TRUE(recent_shares_are({kBaidu}));
    settings::remove_all();
}

}  // namespace
}  // namespace qp::e2e
