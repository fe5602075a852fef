// The user's remembered choices on Windows, under HKCU\Software\Quorvel-Pellamor: the key exists
// only while the smart reading is on, so a user who never chose it has none.
#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "host/win32/win32_host.h"
#include "host/win32/win32_text.h"
#include "platform/program_identity.h"

namespace qp {
namespace {

constexpr wchar_t kKey[] = L"Software\\" QP_PROGRAM_NAME;
constexpr wchar_t kSmartReading[] = L"SmartReading";
constexpr wchar_t kRecentShares[] = L"RecentShares";
// Far more than ten sound shares take: a larger value is read as none.
constexpr DWORD kLargestRecentShares = 1 << 20;

}  // namespace

// On while the REG_DWORD value SmartReading is there and not 0.
bool Win32Host::load_smart_reading() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    return RegGetValueW(HKEY_CURRENT_USER, kKey, kSmartReading, RRF_RT_REG_DWORD, nullptr, &value,
                        &size) == ERROR_SUCCESS &&
           value != 0;
}

// Off removes the key, and with it the recent shares.
void Win32Host::store_smart_reading(bool on) {
    if (!on) {
        RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
        return;
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    const DWORD value = 1;
    RegSetValueExW(key, kSmartReading, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof(value));
    RegCloseKey(key);
}

// The REG_MULTI_SZ value RecentShares, one string each; none when it is missing, of another type,
// or larger than any sound list.
std::vector<AnsiText> Win32Host::load_recent_shares() {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kRecentShares, RRF_RT_REG_MULTI_SZ, nullptr, nullptr,
                     &size) != ERROR_SUCCESS ||
        size > kLargestRecentShares) {
        return {};
    }
    // Room for the terminators that RegGetValue adds to a value stored without them.
    std::wstring strings(size / sizeof(wchar_t) + 2, L'\0');
    DWORD read = static_cast<DWORD>(strings.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kRecentShares, RRF_RT_REG_MULTI_SZ, nullptr,
                     strings.data(), &read) != ERROR_SUCCESS) {
        return {};
    }
    strings.resize(std::min<std::size_t>(read / sizeof(wchar_t), strings.size()));
    std::vector<AnsiText> shares;
    for (std::size_t at = 0; at < strings.size();) {
        const std::size_t end = std::min(strings.find(L'\0', at), strings.size());
        if (end == at) break;  // the empty string that ends the list
        const std::wstring_view text = std::wstring_view(strings).substr(at, end - at);
        // Only as kept: a character that code page 936 lacks would cross as "?", and a damaged
        // text could read as a sound one.
        AnsiText share = from_windows_text(text);
        if (to_windows_text(share) == text) shares.push_back(std::move(share));
        at = end + 1;
    }
    return shares;
}

void Win32Host::store_recent_shares(const std::vector<AnsiText>& shares) {
    if (shares.empty()) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kRecentShares);
        return;
    }
    // Only beside the choice: another copy of the program that turned the smart reading off
    // removed the key, and a list kept alone would stay behind.
    if (!load_smart_reading()) return;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    std::wstring strings;
    for (const AnsiText& share : shares) strings += to_windows_text(share) + L'\0';
    strings += L'\0';
    RegSetValueExW(key, kRecentShares, 0, REG_MULTI_SZ,
                   reinterpret_cast<const BYTE*>(strings.data()),
                   static_cast<DWORD>(strings.size() * sizeof(wchar_t)));
    RegCloseKey(key);
}

}  // namespace qp
