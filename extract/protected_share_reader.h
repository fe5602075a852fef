#pragma once

#include "platform/host_operations.h"

namespace qp {

// Behind "有密码网盘": finds the share link and the extraction code in the copied share
// message, shows them, and with "打开并复制提取码" on opens the link and copies the code.
void read_protected_share(HostOperations& host);

}  // namespace qp
