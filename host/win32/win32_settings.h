#pragma once

#include <vector>

#include "text/ansi_text.h"

namespace qp {

// The user's remembered choices on Windows, under HKCU\Software\Quorvel-Pellamor: the key
// exists only while one of them is on, so a user who never chose one has none.

// The smart reading: on while the REG_DWORD value SmartReading is there and not 0.
bool load_smart_reading_choice();
// On: writes SmartReading = 1; off: removes the key, and with it the recent shares.
void store_smart_reading_choice(bool on);

// The recent shares: the REG_MULTI_SZ value RecentShares, one string each; none when it is
// missing, of another type, or larger than any sound list.
std::vector<AnsiText> load_recent_shares_kept();
// Writes RecentShares, or removes it for no shares.
void store_recent_shares_kept(const std::vector<AnsiText>& shares);

}  // namespace qp
