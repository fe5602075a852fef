#pragma once

#include "platform/host_operations.h"

namespace qp {

// Opens the help window owned by the main window, or brings the open one forward, and shows
// the text in its label. Returns without waiting for the user.
void show_help_window(HostOperations& host, const AnsiText& text);

// The usage texts of the two groups of the main window.
AnsiText share_usage_text();
AnsiText link_usage_text();

}  // namespace qp
