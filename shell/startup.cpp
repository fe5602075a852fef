/*
 * Starts the program. The message loop runs only once the main window exists; otherwise an error
 * box with no owner is shown instead.
 */
#include "shell/startup.h"

#include "platform/program_identity.h"

namespace qp {
int run_program(HostOperations& host, const std::function<int()>& run_message_loop) {
    if (!host.open_window(Window::main)) {
        host.show_message("无法创建主窗口，程序不能运行。", MessageStyle::error, QP_PROGRAM_NAME,
                          std::nullopt);
        return -1;
    }
    return run_message_loop();
}

}  // namespace qp
