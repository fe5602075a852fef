// A clipboard that another program holds open reads as empty, and the program neither waits
// for it nor changes it.
#include "scenario.h"

namespace qp::e2e {
namespace {

using BusyClipboard = Scenario;

TEST_F(BusyClipboard, ReadsAsEmptyForBothButtons) {
    const std::wstring message = L"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2";
    ASSERT_TRUE(clipboard::put(message));
    {
        clipboard::Busy busy;
        ASSERT_TRUE(busy.open());
        ASSERT_TRUE(app.click(kOpenShare));
        EXPECT_TRUE(app.message_box(texts::kEmptyClipboard, texts::kEmptyClipboardTitle, false));
        ASSERT_TRUE(app.close_message_box());
        ASSERT_TRUE(app.click(kOpenLink));
        EXPECT_TRUE(app.message_box(texts::kNoAddress, texts::kNoAddressTitle, true));
        ASSERT_TRUE(app.close_message_box());
    }
    EXPECT_TRUE(app.shows(kMessageBox, L""));
    EXPECT_TRUE(urls.are({}));
    EXPECT_TRUE(clipboard::holds(message));
    // Once the other program lets go, the same click reads the message.
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(app.shows(kCodeBox, L"a1b2"));
}

}  // namespace
}  // namespace qp::e2e
