#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls.h"
#include "desktop.h"
#include "program.h"
#include "tests/support/program_texts.h"
#include "wide_text.h"

namespace qp::e2e {

// Each scenario starts a fresh copy of the program and ends it; the clipboard and the log of
// opened addresses are the desktop's and carry over, so each scenario sets what it needs.
class Scenario : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(app.start());
        urls.mark();
    }

    Program app;
    OpenedUrls urls;
};

// The cases of a table that the program's edit boxes show as they are, for the scenarios that
// read them on the screen (the others stay with the unit suite).
template <typename Case>
std::vector<Case> on_screen(const std::vector<Case>& table) {
    std::vector<Case> cases;
    for (const Case& c : table) {
        if (c.on_screen) cases.push_back(c);
    }
    return cases;
}

// The program's texts that the scenarios look for.
namespace texts {
inline const std::wstring kLinkBoxHint = from_utf8(qp::texts::kLinkBoxHint);
inline const std::wstring kEmptyClipboard = from_utf8(qp::texts::kEmptyClipboard);
inline const std::wstring kEmptyClipboardTitle = from_utf8(qp::texts::kEmptyClipboardTitle);
inline const std::wstring kNoAddress = from_utf8(qp::texts::kNoAddress);
inline const std::wstring kNoAddressTitle = from_utf8(qp::texts::kNoAddressTitle);
inline const std::wstring kShareUsage = from_utf8(qp::texts::kShareUsage);
inline const std::wstring kLinkUsage = from_utf8(qp::texts::kLinkUsage);
}  // namespace texts

}  // namespace qp::e2e
