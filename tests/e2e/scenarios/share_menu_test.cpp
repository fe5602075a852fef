// The smart reading's "有密码网盘" in the real program: several shares of one message offered in
// a menu just below the button, and one share opened with its code in the address where the
// drive reads it from there.
#include <functional>
#include <string>
#include <vector>

#include "smart_shares.h"
#include "wide_text.h"

namespace qp::e2e {
namespace {

using ShareMenu = SmartReadingOn;

// The menu's rectangle must start at the button's left edge and directly under its bottom edge,
// both in screen coordinates from GetWindowRect; the three-share message is already on the
// clipboard when the test starts.
TEST_F(ShareMenu, OpensJustBelowTheButtonWithTheLikelyShareHighlighted) {
    ASSERT_TRUE(app.click_with_mouse(kOpenShare));
    ASSERT_TRUE(app.menus_show({kThreeSharesMenu}));
    const std::vector<MenuShown> menus = app.menus_shown();
    ASSERT_EQ(menus.size(), 1u);
    RECT button{};
    GetWindowRect(app.find(kOpenShare), &button);
    EXPECT_EQ(menus[0].place.left, button.left);
    EXPECT_EQ(menus[0].place.top, button.bottom);

    // Keeps a picture of the open menu under the name given.
    EXPECT_TRUE(app.save_menus_screenshot(L"share-menu"));
    // Closes the menu without taking a share.
    ASSERT_TRUE(app.leave_menus());
}

// How a person asks for the menu: a click of the mouse, Space on the button that has the focus,
// or a click as the driver posts it.
enum class Asking { mouse, space, posted_click };

// Runs the same Enter check once for each way of asking for the menu.
class ShareMenuAsked : public SmartReadingOn, public testing::WithParamInterface<Asking> {};

TEST_P(ShareMenuAsked, EnterTakesTheHighlightedShare) {
    switch (GetParam()) {
        case Asking::mouse:
            ASSERT_TRUE(app.click_with_mouse(kOpenShare));
            break;
        case Asking::space:
            ASSERT_TRUE(app.tab_to(kOpenShare));
            ASSERT_TRUE(app.press(VK_SPACE));
            break;
        case Asking::posted_click:
            ASSERT_TRUE(app.click(kOpenShare));
            break;
    }
    ASSERT_TRUE(app.menus_show({kThreeSharesMenu}));
    // Enter takes the share highlighted on opening, which for the three-share message is the Baidu
    // one, and only that share joins the recent shares.
    ASSERT_TRUE(app.press(VK_RETURN));
    ASSERT_TRUE(app.menu_closed());
    expect_taken(kBaidu);
    EXPECT_TRUE(recent_shares_are({kBaidu}));
}

INSTANTIATE_TEST_SUITE_P(, ShareMenuAsked,
                         testing::Values(Asking::mouse, Asking::space, Asking::posted_click),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Asking::mouse:
                                     return "ByTheMouse";
                                 case Asking::space:
                                     return "BySpaceOnTheFocusedButton";
                                 case Asking::posted_click:
                                     return "ByAPostedClick";
                             }
                             // Reached only for a value outside the enum; the name generator needs
                             // a return on every path.
                             return "";
                         });

TEST_F(ShareMenu, ADigitTheArrowsOrTheMouseTakeTheirShare) {
    // Menu order here: 1 is Lanzou, 2 Baidu (highlighted), 3 Quark; so Down moves from 2 to 3 and
    // Enter takes Quark, and a click picks the item whose text begins "&1 " or "&3 ".
    const struct {
        const char* way;
        std::function<testing::AssertionResult(Program&)> take;
        Share share;
    } cases[] = {
        {"the digit 3", [](Program& p) { return p.press('3'); }, kQuark},
        {"the digit 1", [](Program& p) { return p.press('1'); }, kLanzou},
        {"Down and Enter",
         [](Program& p) {
             // Enter is pressed only if Down worked; otherwise Down's failed result is returned so
             // its message is shown.
             testing::AssertionResult down = p.press(VK_DOWN);
             return down ? p.press(VK_RETURN) : down;
         },
         kQuark},
        {"a click on the first", [](Program& p) { return p.click_menu_item(L"&1 "); }, kLanzou},
        {"a click on the third", [](Program& p) { return p.click_menu_item(L"&3 "); }, kQuark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Taking a share can leave its code on the clipboard, so the three-share message is put
        // back before each round, which also opens the menu afresh.
        ASSERT_TRUE(clipboard::put(kThreeShares));
        ASSERT_TRUE(app.click(kOpenShare));
        ASSERT_TRUE(app.menus_show({kThreeSharesMenu}));
        ASSERT_TRUE(c.take(app));
        ASSERT_TRUE(app.menu_closed());
        expect_taken(c.share);
    }
}

TEST_F(ShareMenu, EscOrAClickElsewhereTakesNoneAndChangesNothing) {
    // A share taken before, which the boxes and the recent shares hold.
    ASSERT_TRUE(app.click(kOpenShare));
    // The three-share message is already on the clipboard, as the clipboard check below confirms;
    // '1' takes the Lanzou share, which has no code.
    ASSERT_TRUE(app.press('1'));
    ASSERT_TRUE(app.menu_closed());
    expect_taken(kLanzou);

    const struct {
        const char* way;
        std::function<testing::AssertionResult(Program&)> leave;
    } cases[] = {
        {"Esc", [](Program& p) { return p.press(VK_ESCAPE); }},
        // On the screen's corner, outside the program's window.
        {"a click elsewhere",
         [](Program& p) {
             return p.click_on_screen({5, 5});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ASSERT_TRUE(app.click(kOpenShare));
        ASSERT_TRUE(app.menus_show({kThreeSharesMenu}));
        ASSERT_TRUE(c.leave(app));
        ASSERT_TRUE(app.menu_closed());
        // Leaving the menu must not end the program, and the boxes, clipboard and recent shares
        // stay as the Lanzou share left them.
        EXPECT_TRUE(app.running());
        EXPECT_TRUE(app.shows(kShareLinkBox, kLanzou.address));
        EXPECT_TRUE(app.shows(kCodeBox, L""));
        EXPECT_TRUE(urls.are({}));
        EXPECT_TRUE(clipboard::holds(kThreeShares));
        EXPECT_TRUE(recent_shares_are({kLanzou}));
        EXPECT_TRUE(app.no_message_box());
    }
}

using OneShare = SmartReadingOn;

// With one share no menu opens; the code goes into the query the drive reads: pwd for Baidu,
// password for 115, p for the ctfile address, none for Tianyi.
TEST_F(OneShare, OpensWithoutAMenuItsCodeInTheAddressWhereTheDriveReadsIt) {
    const struct {
        std::wstring message;
        std::wstring opened;
        std::wstring code;
    } cases[] = {
        {L"百度网盘：https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2",
         L"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh?pwd=a1b2", L"a1b2"},
        {L"https://115.com/s/sw95si94vee 访问码：g749",
         L"https://115.com/s/sw95si94vee?password=g749", L"g749"},
        {L"城通网盘 https://url90.ctfile.com/f/34066-33205-1d813b 密码：8355",
         L"https://url90.ctfile.com/f/34066-33205-1d813b?p=8355", L"8355"},
        // Tianyi reads no code from its address: the user pastes it.
        {L"https://cloud.189.cn/t/QpR7vYzA2bCd（访问码：x9k3）",
         L"https://cloud.189.cn/t/QpR7vYzA2bCd", L"x9k3"},
    };
    for (const auto& c : cases) {
        // The trace names each round by the address it opens, in UTF-8, as SCOPED_TRACE takes
        // narrow text.
        SCOPED_TRACE(utf8(c.opened));
        ASSERT_TRUE(clipboard::put(c.message));
        ASSERT_TRUE(app.click(kOpenShare));
        // A null open_menu means no menu came up.
        EXPECT_EQ(app.open_menu(), nullptr);
        EXPECT_TRUE(app.shows(kShareLinkBox, c.opened));
        EXPECT_TRUE(app.shows(kCodeBox, c.code));
        EXPECT_TRUE(urls.are({c.opened}));
        // The code is copied even when the opened address already carries it.
        EXPECT_TRUE(clipboard::holds(c.code));
    }
}

}  // namespace
}  // namespace qp::e2e
