#pragma once

#include <vector>

#include "text/ansi_text.h"

namespace qp {

// The user's remembered choices on Linux, in the Qt settings of the organisation and
// application "Quorvel-Pellamor" (~/.config/Quorvel-Pellamor/Quorvel-Pellamor.conf): the file
// exists only while one of them is on, so a user who never chose one has none.

// The smart reading: on while the key SmartReading is there and true.
bool load_smart_reading_choice();
// On: writes SmartReading = true; off: removes it and the recent shares, and the file and its
// folder once empty.
void store_smart_reading_choice(bool on);

// The recent shares: the list RecentShares, one text each; none when it is missing, not a list
// of texts, or larger than any sound list.
std::vector<AnsiText> load_recent_shares_kept();
// Writes RecentShares while SmartReading is there and true, or removes it for no shares.
void store_recent_shares_kept(const std::vector<AnsiText>& shares);

}  // namespace qp
