#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qp {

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

}  // namespace qp
