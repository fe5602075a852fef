#pragma once

#include <windows.h>

#include "host/core/host_core.h"
#include "host/win32/win32_window.h"

namespace qp {

// HostOperations on the Windows API. Texts cross to Windows only through win32_text, as
// UTF-16 converted from and to code page 936. It posts the quit message when the last window
// of the program is gone.
class Win32Host final : public HostCore {
  public:
    AnsiText clipboard_get_text() override;
    bool clipboard_set_text(const AnsiText& text) override;
    // Kept in the registry (win32_settings.cpp), as the smart reading's choice is.
    std::vector<AnsiText> load_recent_shares() override;
    void store_recent_shares(const std::vector<AnsiText>& shares) override;

  protected:
    void open_in_browser(const AnsiText& address) override;
    bool load_smart_reading() override;
    void store_smart_reading(bool on) override;

#include "host/core/host_core_primitives.inc"
    bool still_there(NativeHandle window) const override;
    void no_window_left() override;
    // Forgets what it kept for the click.
    void run_click(const char* control) override;

  private:
    // The text read last in this click and the clipboard's sequence number then: a reader reads
    // the clipboard up to five times, and while the number stays the text is the same.
    AnsiText last_read_;
    DWORD last_read_sequence_ = 0;
};

}  // namespace qp
