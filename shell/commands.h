#pragma once

#include "platform/host_operations.h"

namespace qp {

// The small commands of the main window; each runs on its control's click and ends before
// the next window message. Check box commands see the box's new mark.

// "清空": empties the full-content, link and code boxes.
void clear_share_boxes(HostOperations& host);
// "打开并复制提取码": "第二次用，打开、复制" is shown exactly while the option is off.
void update_second_use_button(HostOperations& host);
// "第二次用，打开、复制": opens the link box's text and copies the code box's text, as they
// are now; an empty box is skipped.
void reopen_and_copy(HostOperations& host);
// Either "窗口置顶" box: the window's topmost state follows the clicked box's mark, and the
// other box, which lies under or over it with the same caption, is set to match.
void apply_always_on_top(HostOperations& host, const ControlRef& clicked_box);
// "清除": empties the plain link box.
void clear_plain_box(HostOperations& host);
// The two " ？" buttons.
void show_share_help(HostOperations& host);
void show_link_help(HostOperations& host);

}  // namespace qp
