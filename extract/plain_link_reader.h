#pragma once

#include "platform/host_operations.h"

namespace qp {

// Behind "无密码网址": opens the first web address of the copied text, cut at a bracket and
// cleaned of Chinese ideographs, and shows it.
void read_plain_link(HostOperations& host);

}  // namespace qp
