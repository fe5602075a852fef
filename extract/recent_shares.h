#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host_operations.h"
#include "text/ansi_text.h"

namespace qp {

// A share that the smart reading opened or read, kept for the user: its code lives on after
// the clipboard has moved on, and so does the password of the archive the message gave.
struct RecentShare {
    AnsiText address;           // the address as it was opened, its code added where it is read
    AnsiText code;              // empty when the share has none
    AnsiText archive_password;  // empty when the message gave none
    std::int64_t time = 0;      // when it was opened or read, in seconds since 1970-01-01 UTC

    friend bool operator==(const RecentShare& a, const RecentShare& b) {
        return a.address == b.address && a.code == b.code &&
               a.archive_password == b.archive_password && a.time == b.time;
    }
};

// How many are kept, the newest first.
constexpr std::size_t kRecentSharesKept = 10;

// The shares of the kept texts, read one by one: a sound one is taken, in order, until ten are;
// a damaged one (not its four fields, an address that is not a web address the guard would let
// through, a code or password that is no code, a time that is no number, a text far too long)
// is left out, and so is a second text of a share taken already.
std::vector<RecentShare> read_recent_shares(const std::vector<AnsiText>& kept);

// The texts to keep for the shares, which read_recent_shares reads back.
std::vector<AnsiText> recent_shares_to_keep(const std::vector<RecentShare>& shares);

// The list with the share on top: the same share again (the same host and path) moves there
// rather than standing twice, and the oldest beyond ten is dropped.
std::vector<RecentShare> with_share_on_top(const std::vector<RecentShare>& shares,
                                           const RecentShare& share);

// The shares kept for the user, newest first, as read_recent_shares reads them.
std::vector<RecentShare> recent_shares(HostOperations& host);
// Keeps the share on top of those kept for the user, while the smart reading is on.
void remember_share(HostOperations& host, const RecentShare& share);

}  // namespace qp
