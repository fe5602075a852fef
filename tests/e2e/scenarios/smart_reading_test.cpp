// The smart reading, chosen in the system menu, remembered in the registry, and real share
// messages read through it.
#include <vector>

#include "polling.h"
#include "scenario.h"
#include "settings.h"
#include "wide_text.h"

namespace qp::e2e {
namespace {

// The extras end the system menu: "智能识别网盘链接和提取码", then "关于 Quorvel-Pellamor…".
constexpr int kSmartReadingFromEnd = 2;

struct RealMessage {
    std::wstring message;
    std::wstring link;
    std::wstring code;  // empty: the clipboard keeps the message
};

const RealMessage kRealMessages[] = {
    {L"百度网盘：https://pan.baidu.com/s/1cEj-c8aayF9EdrtMZYwyaW?pwd=zdjp（提取码：zdjp）",
     L"https://pan.baidu.com/s/1cEj-c8aayF9EdrtMZYwyaW?pwd=zdjp", L"zdjp"},
    {L"复制这段内容后打开天翼云盘手机App，操作更方便哦！链接：https://cloud.189.cn/t/"
     L"BwRdnkceEmj0（访问码：9xrz）)",
     L"https://cloud.189.cn/t/BwRdnkceEmj0", L"9xrz"},
    {L"https://www.lanzouw.com/b01haqydj\r\npassword: chaldea",
     L"https://www.lanzouw.com/b01haqydj", L"chaldea"},
    {L"我用夸克网盘分享了「自动发货」，点击链接即可保存。\r\n链接：https://pan.quark.cn/s/"
     L"7011783a0347",
     L"https://pan.quark.cn/s/7011783a0347", L""},
};

class SmartReading : public Scenario {
  protected:
    // Each scenario starts as a user who never chose it, and leaves nothing behind.
    void SetUp() override {
        settings::remove_all();
        Scenario::SetUp();
    }
    void TearDown() override { settings::remove_all(); }
};

TEST_F(SmartReading, ChosenInTheSystemMenuRememberedAcrossAStartAndRemovedWhenOff) {
    ASSERT_TRUE(app.open_system_menu());
    ASSERT_TRUE(app.choose_menu_item_from_end(kSmartReadingFromEnd));
    EXPECT_TRUE(settings::smart_reading_is(1));

    // Esc closes the program; the next start finds the choice.
    ASSERT_TRUE(app.press(VK_ESCAPE));
    ASSERT_TRUE(app.ended_with(0));
    Program again;
    ASSERT_TRUE(again.start());
    ASSERT_TRUE(again.open_system_menu());
    ASSERT_TRUE(again.press(VK_ESCAPE));  // closes the menu only
    ASSERT_TRUE(eventually([&] { return again.open_menu() == nullptr; }));
    ASSERT_TRUE(again.running());
    // The window stays up between the messages.
    ASSERT_TRUE(again.click(kMinimizeOption));
    ASSERT_TRUE(again.checked(kMinimizeOption, false));

    for (const RealMessage& real : kRealMessages) {
        SCOPED_TRACE(utf8(real.link));
        ASSERT_TRUE(clipboard::put(real.message));
        ASSERT_TRUE(again.click(kOpenShare));
        EXPECT_TRUE(urls.are({real.link}));
        EXPECT_TRUE(again.shows(kShareLinkBox, real.link));
        EXPECT_TRUE(again.shows(kCodeBox, real.code));
        EXPECT_TRUE(clipboard::holds(real.code.empty() ? real.message : real.code));
    }

    ASSERT_TRUE(again.open_system_menu());
    ASSERT_TRUE(again.choose_menu_item_from_end(kSmartReadingFromEnd));
    EXPECT_TRUE(settings::smart_reading_is(-1));
}

TEST_F(SmartReading, ChosenInTheMenuOfARightClickOnTheBackground) {
    // Right of the group boxes, where a left press would drag the window.
    const POINT background{665, 150};
    ASSERT_TRUE(app.right_click_for_menu(background));
    ASSERT_TRUE(app.choose_menu_item_from_end(kSmartReadingFromEnd));
    EXPECT_TRUE(settings::smart_reading_is(1));

    ASSERT_TRUE(app.right_click_for_menu(background));
    ASSERT_TRUE(app.choose_menu_item_from_end(1));
    EXPECT_TRUE(app.message_box(
        L"Quorvel-Pellamor 版本1.2\n\n"
        L"从复制的网盘分享消息里找出链接和提取码，打开链接并把提取码放到剪辑板上。\n\n"
        L"许可证：MIT",
        L"关于 Quorvel-Pellamor", /*with_icon=*/true));
    ASSERT_TRUE(app.close_message_box());

    ASSERT_TRUE(app.right_click_for_menu(background));
    ASSERT_TRUE(app.choose_menu_item_from_end(kSmartReadingFromEnd));
    EXPECT_TRUE(settings::smart_reading_is(-1));
}

}  // namespace
}  // namespace qp::e2e
