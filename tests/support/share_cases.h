#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qp {

// The cases that the unit suite and the end-to-end suite both run, so that each is written once.

// One click on "有密码网盘" with "打开并复制提取码" on and "打开网址后自动最小化" off: what the
// boxes, the browser and the clipboard show afterwards. The unit suite runs every case on the
// headless host, the end-to-end suite those that a person sees the same on screen. Texts are
// code-page-936 bytes.
struct ShareCase {
    std::string name;       // the test's name
    std::string clipboard;  // the copied message
    std::string content;    // 编辑框4
    std::string link;       // 编辑框5; empty when the box is left as it was
    bool opened;            // the link was handed to the browser
    std::string code;       // 编辑框6, and the clipboard
    // False where the boxes hold bytes that are no whole characters, or control characters
    // that an edit box shows otherwise: those cases stay with the unit suite.
    bool on_screen = true;

    friend void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.name; }
};

const std::vector<ShareCase>& share_cases();

// One click on "无密码网址" with "打开网址后自动最小化" off: the address shown in 编辑框3 and what
// is opened. The unit suite runs every case, the end-to-end suite those marked on screen.
struct LinkCase {
    std::string name;
    std::string clipboard;
    std::string shown;      // 编辑框3
    std::string opened;     // what is handed on to open; empty when nothing is opened
    bool on_screen = true;  // false: a line break, which the edit box shows otherwise

    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

const std::vector<LinkCase>& link_cases();

}  // namespace qp
