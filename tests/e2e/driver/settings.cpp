/*
 * Reads and writes the program's per-user registry key through the Win32 registry API, so that
 * tests can clear it, seed values and check what the program stored. Every function addresses the
 * same fixed key under HKEY_CURRENT_USER. The typed writers build on put. The readers query the
 * key afresh on each call and keep no handle. smart_reading_is polls through eventually, so the
 * program may write the value some time after the action that causes it.
 */
#include "settings.h"

#include "polling.h"

namespace qp::e2e::settings {
namespace {

const wchar_t* const kKey = L"Software\\Quorvel-Pellamor";

}  // namespace

void remove_all() {
    // The returned status is ignored, so calling this when the key is already absent has no effect
    // on the test.
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
}

bool kept() {
    HKEY key = nullptr;
    // The key is opened only to learn whether it exists, and the handle is closed at once.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

testing::AssertionResult put(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    // RegSetKeyValueW creates the key when it is missing, so put also works straight after
    // remove_all.
    const LONG written = RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name, type, data, size);
    if (written == ERROR_SUCCESS) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the registry takes no value there: error " << written;
}

testing::AssertionResult keep_smart_reading() {
    const DWORD on = 1;
    return put(L"SmartReading", REG_DWORD, &on, sizeof on);
}

testing::AssertionResult put_strings(const wchar_t* name,
                                     const std::vector<std::wstring>& strings) {
    std::wstring value;
    // Each string gets its own terminator and one more ends the list. For example, {"a","bc"}
    // becomes a\0bc\0\0, which is 6 wchar_t or 12 bytes. An empty vector gives a single \0 of 2
    // bytes.
    for (const std::wstring& string : strings) value += string + L'\0';
    value += L'\0';
    return put(name, REG_MULTI_SZ, value.data(),
               static_cast<DWORD>(value.size() * sizeof(wchar_t)));
}

long long smart_reading_value() {
    // The key is checked first so that -1 (no key) can be told apart from -2 (no value).
    if (!kept()) return -1;
    DWORD value = 0;
    DWORD size = sizeof value;
    // RRF_RT_REG_DWORD makes a value of any other type fail, which reads as -2.
    const LONG read = RegGetValueW(HKEY_CURRENT_USER, kKey, L"SmartReading", RRF_RT_REG_DWORD,
                                   nullptr, &value, &size);
    return read == ERROR_SUCCESS ? static_cast<long long>(value) : -2;
}

testing::AssertionResult smart_reading_is(long long expected) {
    long long seen = 0;
    // seen keeps the last reading, so the failure message shows what the registry held when the
    // wait gave up.
    if (eventually([&] { return (seen = smart_reading_value()) == expected; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "SmartReading in the registry: expected " << expected
                                       << ", saw " << seen << " (-1: no key, -2: no DWORD value)";
}

std::optional<std::vector<std::wstring>> recent_shares() {
    DWORD size = 0;
    // A first query with no buffer returns the size of the value in bytes.
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"RecentShares", RRF_RT_REG_MULTI_SZ, nullptr,
                     nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Two spare zeroed characters beyond the reported size leave room for terminators when the
    // stored data lacks them.
    std::wstring value(size / sizeof(wchar_t) + 2, L'\0');
    // The size passed in must be the whole buffer in bytes, not the size reported by the first
    // query.
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"RecentShares", RRF_RT_REG_MULTI_SZ, nullptr,
                     value.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<std::wstring> strings;
    // The loop stops at the first empty string or at the end of the buffer, so an empty entry ends
    // the list. For example, a\0bc\0\0 gives {"a","bc"}.
    for (std::size_t at = 0; at < value.size() && value[at] != L'\0';) {
        const std::size_t end = value.find(L'\0', at);
        strings.push_back(value.substr(at, end - at));
        at = end + 1;
    }
    return strings;
}

}  // namespace qp::e2e::settings
