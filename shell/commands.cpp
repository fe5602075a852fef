#include "shell/commands.h"

#include "shell/help_window.h"

namespace qp {

void clear_share_boxes(HostOperations& host) {
    host.set_control_text("编辑框4", "");
    host.set_control_text("编辑框5", "");
    host.set_control_text("编辑框6", "");
}

void update_second_use_button(HostOperations& host) {
    host.set_visible("按钮_复制2", !host.is_checked("选择框8"));
}

void reopen_and_copy(HostOperations& host) {
    const AnsiText link = host.get_control_text("编辑框5");
    if (!link.empty()) host.open_url(link);
    const AnsiText code = host.get_control_text("编辑框6");
    if (!code.empty()) host.clipboard_set_text(code);
}

void apply_always_on_top(HostOperations& host, const ControlRef& clicked_box) {
    const bool on = host.is_checked(clicked_box);
    host.set_topmost(on);
    const ControlRef other = text_equals(clicked_box.name, "选择框5") ? "选择框1" : "选择框5";
    host.set_checked(other, on);
}

void clear_plain_box(HostOperations& host) {
    host.set_control_text("编辑框3", "");
}

void show_share_help(HostOperations& host) {
    show_help_window(host, share_usage_text());
}

void show_link_help(HostOperations& host) {
    show_help_window(host, link_usage_text());
}

}  // namespace qp
