#pragma once

#include <functional>

#include "platform/host_operations.h"

namespace qp {

// The program's life: opens the main window and runs the message loop until it ends. The
// result is the process's exit code: the loop's (0 after a normal end), or -1 after an error
// box when the main window cannot be made, in which case the loop does not run.
int run_program(HostOperations& host, const std::function<int()>& run_message_loop);

}  // namespace qp
