#pragma once

#include "platform/host_operations.h"

namespace qp {

// Runs the command bound to a click on a main-window control through a host that forwards
// every operation to the real one and measures it, and reports the click to the build's hooks.
// Only a build that times clicks takes this way (HostHooks::times_clicks).
void run_timed_click(HostOperations& host, const char* control);

}  // namespace qp
