/*
 * Holds the texts, expected shares and helpers that the smart reading's share scenarios share, and
 * the fixture that turns the reading on. A recent share's registry form is built by kept, its time
 * read back by time_of, and its item time rendered by shown_time. recent_shares_are polls the
 * registry through settings and compares shares with their times cut off, since the clock sets
 * them. SmartReadingOn::SetUp keeps the setting before Scenario::SetUp, and only afterwards clicks
 * and fills the clipboard through the running program.
 */
#include "smart_shares.h"

#include <ctime>

#include "polling.h"
#include "wide_text.h"

namespace qp::e2e {

const std::wstring kThreeShares =
    L"链接一：https://wwrr.lanzoul.com/iWygL80iy91e\r\n"
    L"链接二：https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX 提取码: ykyi\r\n"
    L"连接三：https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0\r\n提取码：rsF0";
// kThreeShares with each "\r\n" dropped and nothing else changed.
const std::wstring kThreeSharesShown =
    L"链接一：https://wwrr.lanzoul.com/iWygL80iy91e"
    L"链接二：https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX 提取码: ykyi"
    L"连接三：https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0提取码：rsF0";
const std::vector<std::wstring> kThreeSharesMenu = {
    L"&1 蓝奏云  wwrr.lanzoul.com/iWygL80iy91e\t无提取码",
    L"&2 百度网盘  pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX\t提取码 ykyi [highlighted]",
    L"&3 夸克网盘  pan.quark.cn/s/08e6a51baaf3?pwd=rsF0\t提取码 rsF0",
};

const Share kLanzou{L"https://wwrr.lanzoul.com/iWygL80iy91e", L""};
// The message gives this address bare with " 提取码: ykyi" after it, so the opened address carries
// the "?pwd=ykyi" the program adds; Quark's already holds its pwd.
const Share kBaidu{L"https://pan.baidu.com/s/1jLJqPS-7SDAL3kZSDbabDX?pwd=ykyi", L"ykyi"};
const Share kQuark{L"https://pan.quark.cn/s/08e6a51baaf3?pwd=rsF0", L"rsF0"};

const std::vector<std::wstring> kExtrasMenu = {
    L"最近的分享(&H) >",
    L"智能识别网盘链接和提取码 [checked]",
    L"关于 Quorvel-Pellamor…",
};

std::wstring shown_time(long long time) {
    const std::time_t now = std::time(nullptr);
    const auto then = static_cast<std::time_t>(time);
    // localtime returns shared storage, so each result is copied out before the second call can
    // overwrite it.
    const std::tm today = *std::localtime(&now);
    const std::tm when = *std::localtime(&then);
    char text[32];
    const char* format = today.tm_year == when.tm_year ? "%m-%d %H:%M" : "%Y-%m-%d %H:%M";
    // strftime returns the count of characters written, at most 16 with the year and 11 without,
    // well inside the buffer; on failure it returns 0 and the text is empty.
    return from_utf8(std::string(text, std::strftime(text, sizeof text, format, &when)));
}

std::wstring kept(long long time, const Share& share) {
    return std::to_wstring(time) + L"\t" + share.address + L"\t" + share.code + L"\t" +
           share.archive_password;
}

long long time_of(const std::wstring& kept_share) {
    // Reads the digits before the first tab; std::stoll throws when there are none.
    return std::stoll(kept_share.substr(0, kept_share.find(L'\t')));
}

testing::AssertionResult recent_shares_are(const std::vector<Share>& expected) {
    // Compared from the tab after the time on.
    const auto without_time = [](const std::wstring& kept_share) {
        // The cut keeps the tab itself, so each kept share must hold one.
        return kept_share.substr(kept_share.find(L'\t'));
    };
    std::vector<std::wstring> wanted;
    // Time 0 serves for each, as the time is cut off anyway.
    for (const Share& share : expected) wanted.push_back(without_time(kept(0, share)));
    std::optional<std::vector<std::wstring>> seen;
    if (eventually([&] {
            seen = settings::recent_shares();
            // No registry value matches only an empty expectation; otherwise polling goes on.
            if (!seen) return expected.empty();
            std::vector<std::wstring> shares;
            for (const std::wstring& share : *seen) shares.push_back(without_time(share));
            return shares == wanted;
        })) {
        return testing::AssertionSuccess();
    }
    // The failure reports the last value the poll saw.
    std::string shown = seen ? "" : " no value";
    for (const std::wstring& share : seen.value_or(std::vector<std::wstring>{})) {
        shown += " " + quoted(share);
    }
    std::string wanted_shown;
    for (const std::wstring& share : wanted) wanted_shown += " " + quoted(share);
    return testing::AssertionFailure()
           << "RecentShares: expected" << (wanted.empty() ? " no value" : wanted_shown) << ", saw"
           << shown;
}

void SmartReadingOn::SetUp() {
    settings::remove_all();
    ASSERT_TRUE(settings::keep_smart_reading());
    Scenario::SetUp();
    ASSERT_TRUE(app.click(kMinimizeOption));
    ASSERT_TRUE(clipboard::put(kThreeShares));
}

void SmartReadingOn::TearDown() {
    settings::remove_all();
}

void SmartReadingOn::expect_taken(const Share& share) {
    EXPECT_TRUE(app.shows(kMessageBox, kThreeSharesShown));
    EXPECT_TRUE(app.shows(kShareLinkBox, share.address));
    EXPECT_TRUE(app.shows(kCodeBox, share.code));
    EXPECT_TRUE(urls.are({share.address}));
    // A share without a code leaves the whole message on the clipboard.
    EXPECT_TRUE(clipboard::holds(share.code.empty() ? kThreeShares : share.code));
}

}  // namespace qp::e2e
