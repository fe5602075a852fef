#pragma once

#include <gtest/gtest.h>
#include <windows.h>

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

// The addresses that the shell was asked to open, exactly as the program handed them over:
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

}  // namespace qp::e2e
