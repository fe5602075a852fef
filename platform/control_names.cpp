/*
 * Defines the name strings that identify controls by name, one constant each. A name is matched
 * only by its string, so kMessageLabel and kHelpText, which share one string, name the same
 * control.
 */
#include "platform/control_names.h"

namespace qp {

const char* const kMinimizeOption = "选择框2";
const char* const kTopmostFront = "选择框1";
const char* const kTopmostBack = "选择框5";
const char* const kLinkHelp = "按钮2";
const char* const kShareHelp = "按钮1";
const char* const kClearLink = "按钮336";
const char* const kOpenLink = "按钮_搜一下1";
const char* const kLinkBox = "编辑框3";
const char* const kLinkGroup = "分组框2";
const char* const kShareGroup = "分组框1";
const char* const kCodeLabel = "透明标签3";
const char* const kOpenAndCopy = "选择框8";
const char* const kClearShare = "按钮_搜一下5";
const char* const kMessageBox = "编辑框4";
const char* const kOpenShare = "按钮_百度盘";
const char* const kShareLinkBox = "编辑框5";
const char* const kCodeBox = "编辑框6";
const char* const kSecondUse = "按钮_复制2";
const char* const kMessageLabel = "透明标签1";
const char* const kShareLinkLabel = "透明标签2";
const char* const kHelpText = "透明标签1";

}  // namespace qp
