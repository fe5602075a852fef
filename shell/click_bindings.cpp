#include "shell/click_bindings.h"

#include "extract/plain_link_reader.h"
#include "extract/protected_share_reader.h"
#include "extract/smart_readers.h"
#include "shell/commands.h"

namespace qp {
namespace {

// The two readers read as specified unless the user has chosen the smart reading.
void read_share(HostOperations& host) {
    host.smart_reading() ? read_protected_share_smartly(host) : read_protected_share(host);
}

void read_link(HostOperations& host) {
    host.smart_reading() ? read_plain_link_smartly(host) : read_plain_link(host);
}

struct ClickBinding {
    const char* control;
    void (*command)(HostOperations&);
};

const ClickBinding kBindings[] = {
    {"按钮_百度盘", read_share},
    {"选择框8", update_second_use_button},
    {"按钮_复制2", reopen_and_copy},
    {"按钮_搜一下5", clear_share_boxes},
    {"按钮1", show_share_help},
    {"按钮_搜一下1", read_link},
    {"按钮336", clear_plain_box},
    {"按钮2", show_link_help},
    {"选择框5", [](HostOperations& host) { apply_always_on_top(host, "选择框5"); }},
    {"选择框1", [](HostOperations& host) { apply_always_on_top(host, "选择框1"); }},
};

}  // namespace

bool run_click_command(HostOperations& host, std::string_view control) {
    for (const ClickBinding& binding : kBindings) {
        if (control == binding.control) {
            binding.command(host);
            return true;
        }
    }
    return false;
}

}  // namespace qp
