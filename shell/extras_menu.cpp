#include "shell/extras_menu.h"

#include "platform/program_identity.h"

namespace qp {

const ExtrasMenuItem kExtrasMenu[2] = {
    {"智能识别网盘链接和提取码", ExtrasCommand::toggle_smart_reading, true},
    {"关于 " QP_PROGRAM_NAME "…", ExtrasCommand::show_about, false},
};

bool extras_item_checked(HostOperations& host, const ExtrasMenuItem& item) {
    return item.command == ExtrasCommand::toggle_smart_reading && host.smart_reading();
}

void run_extras_command(HostOperations& host, ExtrasCommand command) {
    switch (command) {
        case ExtrasCommand::toggle_smart_reading:
            host.set_smart_reading(!host.smart_reading());
            return;
        case ExtrasCommand::show_about:
            host.show_message(
                QP_PROGRAM_NAME " 版本" QP_VERSION_SHOWN "\n\n"
                "从复制的网盘分享消息里找出链接和提取码，打开链接并把提取码放到剪辑板上。\n\n"
                "许可证：MIT",
                MessageStyle::information, "关于 " QP_PROGRAM_NAME, Window::main);
            return;
    }
}

}  // namespace qp
