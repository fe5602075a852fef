#include "host/win32/win32_settings.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "host/win32/win32_text.h"
#include "platform/program_identity.h"

namespace qp {
namespace {

constexpr wchar_t kKey[] = L"Software\\" QP_PROGRAM_NAME;
constexpr wchar_t kSmartReading[] = L"SmartReading";
constexpr wchar_t kRecentShares[] = L"RecentShares";
// Far more than ten sound shares take: a larger value is read as none.
constexpr DWORD kLargestRecentShares = 1 << 20;

// Opens the key for writing, making it when it is missing.
HKEY key_to_write() {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

}  // namespace

bool load_smart_reading_choice() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    return RegGetValueW(HKEY_CURRENT_USER, kKey, kSmartReading, RRF_RT_REG_DWORD, nullptr, &value,
                        &size) == ERROR_SUCCESS &&
           value != 0;
}

void store_smart_reading_choice(bool on) {
    if (!on) {
        RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
        return;
    }
    const HKEY key = key_to_write();
    if (!key) return;
    const DWORD value = 1;
    RegSetValueExW(key, kSmartReading, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof(value));
    RegCloseKey(key);
}

std::vector<AnsiText> load_recent_shares_kept() {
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
        shares.push_back(from_windows_text(std::wstring_view(strings).substr(at, end - at)));
        at = end + 1;
    }
    return shares;
}

void store_recent_shares_kept(const std::vector<AnsiText>& shares) {
    if (shares.empty()) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kRecentShares);
        return;
    }
    std::wstring strings;
    for (const AnsiText& share : shares) strings += to_windows_text(share) + L'\0';
    strings += L'\0';
    const HKEY key = key_to_write();
    if (!key) return;
    RegSetValueExW(key, kRecentShares, 0, REG_MULTI_SZ,
                   reinterpret_cast<const BYTE*>(strings.data()),
                   static_cast<DWORD>(strings.size() * sizeof(wchar_t)));
    RegCloseKey(key);
}

}  // namespace qp
