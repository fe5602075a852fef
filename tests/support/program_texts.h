#pragma once

// The program's own texts that tests of every suite look for, typed once for all of them (the
// unit and fuzz suites, the end-to-end driver, the Linux program's suites and the golden table
// of the windows). UTF-8, so that each suite converts them on its own, without the program's
// converters. Declared here and defined in program_texts.cpp, since a header holds ASCII
// literals only.
namespace qp::texts {

extern const char* const kLinkBoxHint;  // 编辑框3 at start
extern const char* const kShareUsage;   // the help window, from 按钮1
extern const char* const kLinkUsage;    // the help window, from 按钮2
extern const char* const kEmptyClipboard;
extern const char* const kEmptyClipboardTitle;
extern const char* const kNoAddress;
extern const char* const kNoAddressTitle;

}  // namespace qp::texts
