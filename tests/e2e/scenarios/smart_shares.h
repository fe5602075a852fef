#pragma once

// What the scenarios of the smart reading's shares have in common: a message with three shares,
// those shares as the program opens them, the extras menu, and a user who has turned the smart
// reading on. The texts are defined in smart_shares.cpp, as every Chinese text of the program's
// sources lives in a .cpp file.
#include <string>
#include <vector>

#include "scenario.h"
#include "settings.h"

namespace qp::e2e {

// Three shares on three drives: Lanzou without a code, Baidu and Quark with theirs.
extern const std::wstring kThreeShares;
// The message as "全部内容" shows it, without its line breaks.
extern const std::wstring kThreeSharesShown;
// The menu of the three at the button, as the looks of its items (look_of): the Baidu share,
// the first with a code, is the likely one and highlighted.
extern const std::vector<std::wstring> kThreeSharesMenu;

// A share as the program opens it: the address with its code where the drive reads it from
// there.
struct Share {
    std::wstring address;
    std::wstring code;                // empty: the clipboard keeps the message
    std::wstring archive_password{};  // as the message gave it, for the recent shares
};
extern const Share kLanzou;
extern const Share kBaidu;
extern const Share kQuark;

// The extras menu with the smart reading on, as it opens.
extern const std::vector<std::wstring> kExtrasMenu;
// Left of the group boxes, where a right click opens the extras menu, and its submenus have
// room on the right.
inline constexpr POINT kBackground{4, 150};

// When a recent share was opened, as its item shows it: in local time, with the year only when
// it is not this year's.
std::wstring shown_time(long long time);
// A recent share as the registry keeps it: time, address, code and archive password, set off
// by tabs.
std::wstring kept(long long time, const Share& share);
// The time that a kept share holds.
long long time_of(const std::wstring& kept_share);
// Waits until the registry keeps these recent shares, newest first, whatever their times (the
// clock gives them); none: no value at all.
testing::AssertionResult recent_shares_are(const std::vector<Share>& expected);

// A user who has turned the smart reading on before the program starts, with the three shares
// on the clipboard; "打开网址后自动最小化" is unticked, so that the window stays to be read.
class SmartReadingOn : public Scenario {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The share was taken from the three: shown in the boxes, opened, its code copied.
    void expect_taken(const Share& share);
};

}  // namespace qp::e2e
