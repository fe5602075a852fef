#pragma once

// The controls of the two windows by role. Each is the name that its window's table gives the
// control, its stable ID; the logic names a control by its role wherever it reaches one through
// HostOperations, and the window tables take these names for their rows.

namespace qp {

// The main window's options: "打开网址后自动最小化", and the two "窗口置顶" boxes, the front one
// lying over the back one.
extern const char* const kMinimizeOption;
extern const char* const kTopmostFront;
extern const char* const kTopmostBack;

// The plain-link group: its frame, "无密码网址", the address it opened, "清除" and " ？".
extern const char* const kLinkGroup;
extern const char* const kOpenLink;
extern const char* const kLinkBox;
extern const char* const kClearLink;
extern const char* const kLinkHelp;

// The share group: its frame, "有密码网盘", "打开并复制提取码", "第二次用，打开、复制" (shown while
// kOpenAndCopy is off), "清空" and " ？"; the boxes of the whole message, the share's link and
// its code, with their captions "全部内容：", "链接：" and "密码：".
extern const char* const kShareGroup;
extern const char* const kOpenShare;
extern const char* const kOpenAndCopy;
extern const char* const kSecondUse;
extern const char* const kClearShare;
extern const char* const kShareHelp;
extern const char* const kMessageBox;
extern const char* const kShareLinkBox;
extern const char* const kCodeBox;
extern const char* const kMessageLabel;
extern const char* const kShareLinkLabel;
extern const char* const kCodeLabel;

// The help window's one control, which shows the usage text.
extern const char* const kHelpText;

}  // namespace qp
