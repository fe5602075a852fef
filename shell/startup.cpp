#include "shell/startup.h"

namespace qp {
namespace {

constexpr int kErrorStyle = 16;  // the message box's OK button and error icon

}  // namespace

int run_program(HostOperations& host, const std::function<int()>& run_message_loop) {
    if (!host.open_window(Window::main)) {
        host.show_message("无法创建主窗口，程序不能运行。", kErrorStyle, "Quorvel-Pellamor",
                          nullptr);
        return -1;
    }
    return run_message_loop();
}

}  // namespace qp
