#pragma once

#include <string>
#include <string_view>

namespace qp::e2e {

// The driver speaks UTF-16 with the program (every window and clipboard call is a "W" one), so
// that what it reads does not depend on the code page under which Wine runs it.
std::string utf8(const std::wstring& text);
std::wstring from_utf8(const std::string& text);
// Code-page-936 bytes, as the program's tables and the tests' shared texts hold them.
std::wstring from_cp936(std::string_view text);

// A text as a failure message shows it: in double quotes, line breaks and other control
// characters as escapes, so that a stray CR or a trailing space is visible.
std::string quoted(const std::wstring& text);

}  // namespace qp::e2e

namespace qp::e2e {

// A path that the suite's script gives in the environment as a Unix path, as a Windows path
// (Wine maps drive Z: to the Unix root); empty when the variable is not set.
std::wstring path_from_environment(const wchar_t* name);

}  // namespace qp::e2e
