#pragma once

#include "platform/host_operations.h"

namespace qp {

// Behind "有密码网盘" while the smart reading is chosen: finds the shares in the message as a
// person reads them, and of several lets the user take one from a menu at the button. Shows
// message, link and code, the link with its code added where the drive reads it from there,
// keeps the share among the recent ones, and with "打开并复制提取码" on opens the link and
// copies the code; a share without code leaves the clipboard as it was.
void read_protected_share_smartly(HostOperations& host);

// Behind "无密码网址" while the smart reading is chosen: opens and shows the first web address,
// cut where the address ends.
void read_plain_link_smartly(HostOperations& host);

}  // namespace qp
