#pragma once

#include <string_view>

#include "platform/host_operations.h"

namespace qp {

// Runs the command bound to a click on a control of the main window. Only clicks are bound;
// a control without a command is left alone. False when the control has no command.
bool run_click_command(HostOperations& host, std::string_view control);

}  // namespace qp
