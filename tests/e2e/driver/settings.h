#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// What the program keeps for the user in the registry, under HKCU\Software\Quorvel-Pellamor,
// read and written as another program (or the user with regedit) would.
namespace qp::e2e::settings {

// Removes the key with all it holds, as before the user ever chose anything.
void remove_all();
// Whether the key is there.
bool kept();
// SmartReading = 1, as the program keeps the smart reading when the user turns it on.
testing::AssertionResult keep_smart_reading();
// Writes a value of any type and content, sound or not.
testing::AssertionResult put(const wchar_t* name, DWORD type, const void* data, DWORD size);
testing::AssertionResult put_strings(const wchar_t* name, const std::vector<std::wstring>& strings);

// The value SmartReading: -1 while the key is not there, -2 while it holds no REG_DWORD of
// that name.
long long smart_reading_value();
// Waits until SmartReading is as expected.
testing::AssertionResult smart_reading_is(long long expected);

// The strings of the REG_MULTI_SZ value RecentShares; nothing while there is no such value.
std::optional<std::vector<std::wstring>> recent_shares();

}  // namespace qp::e2e::settings
