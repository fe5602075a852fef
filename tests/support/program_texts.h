#pragma once

// The program's own texts that tests of every suite look for, as code-page-936 bytes, typed
// once for all of them (the unit suite, the end-to-end driver and the Linux program's suites).
// Declared here and defined in program_texts.cpp, since a header holds ASCII literals only.
namespace qp::texts {

extern const char* const kLinkBoxHint;  // 编辑框3 at start
extern const char* const kShareUsage;   // the help window, from 按钮1
extern const char* const kLinkUsage;    // the help window, from 按钮2
extern const char* const kEmptyClipboard;
extern const char* const kEmptyClipboardTitle;
extern const char* const kNoAddress;
extern const char* const kNoAddressTitle;

}  // namespace qp::texts
