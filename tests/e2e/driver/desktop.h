#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace qp::e2e {

// The clipboard, shared with the program, read and written as UTF-16 text.
namespace clipboard {
testing::AssertionResult put(const std::wstring& text);
// Leaves the clipboard without any content.
testing::AssertionResult empty();
// Waits until the clipboard holds exactly this text.
testing::AssertionResult holds(const std::wstring& text);

// Keeps the clipboard open, as a program busy with it does, until it is destroyed. It is opened
// for a window of its own: Wine lets a second opener without a window in.
class Busy {
  public:
    Busy() = default;
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy();
    testing::AssertionResult open();

  private:
    HWND owner_ = nullptr;
    bool open_ = false;
};
}  // namespace clipboard

// The addresses that ShellExecute was asked to open, exactly as the program handed them over:
// the prefix's handler of http and https, urllog.exe, records them in the log named by the
// environment variable QP_E2E_URL_LOG. Texts with leading spaces or of more than about 995
// characters never reach a handler under Wine.
class OpenedUrls {
  public:
    // Forgets what was opened so far.
    void mark();
    // Waits for the expected addresses and then until every launch asked for so far has
    // reached the log; compares what was opened since the mark with the expected addresses, in
    // order, and marks again.
    testing::AssertionResult are(const std::vector<std::wstring>& expected);

  private:
    // The log's complete lines.
    std::vector<std::string> records() const;
    std::size_t seen_ = 0;
};

// The code page that Windows programs get here, and the one the suite expects (QP_E2E_ACP).
testing::AssertionResult runs_under_expected_code_page();

// Saves the window as it is drawn on the screen, as a BMP file in the directory
// QP_E2E_SCREENSHOTS (nothing when that is not set).
testing::AssertionResult save_screenshot(HWND window, const std::wstring& name);
// Saves an area of the screen as the X server shows it, menus included, as a PNG file in that
// directory, taken by ImageMagick's import.
testing::AssertionResult save_screen_area(const RECT& area, const std::wstring& name);

// The colour of a pixel of the screen as the X server shows it, read by ImageMagick's import;
// none when it cannot be read. Wine's screen DC in this process does not read what X shows: it
// gave a menu's colours where X showed the main window lying over the menu.
std::optional<COLORREF> screen_pixel(POINT point);

// Runs a command of the machine, not of Wine, through /bin/sh, and returns once it has ended
// (what: what it does, for the failure).
testing::AssertionResult run_natively(const std::wstring& command, const std::string& what);

}  // namespace qp::e2e
