#pragma once

namespace qp {

// The user's remembered choices on Linux, in the Qt settings of the organisation and
// application "Quorvel-Pellamor" (~/.config/Quorvel-Pellamor/Quorvel-Pellamor.conf): the file
// exists only while one of them is on, so a user who never chose one has none.

// The smart reading: on while the key SmartReading is there and true.
bool load_smart_reading_choice();
// On: writes SmartReading = true; off: removes it, and the file and its folder once empty.
void store_smart_reading_choice(bool on);

}  // namespace qp
