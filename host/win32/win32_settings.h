#pragma once

namespace qp {

// The user's remembered choices on Windows, under HKCU\Software\Quorvel-Pellamor: the key
// exists only while one of them is on, so a user who never chose one has none.

// The smart reading: on while the REG_DWORD value SmartReading is there and not 0.
bool load_smart_reading_choice();
// On: writes SmartReading = 1; off: removes the key.
void store_smart_reading_choice(bool on);

}  // namespace qp
