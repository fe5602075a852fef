#include "host/win32/win32_settings.h"

#include <windows.h>

#include "platform/program_identity.h"

namespace qp {
namespace {

constexpr wchar_t kKey[] = L"Software\\" QP_PROGRAM_NAME;
constexpr wchar_t kSmartReading[] = L"SmartReading";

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

}  // namespace qp
