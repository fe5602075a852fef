/*
 * Carries out the main window's small click commands through HostOperations alone, reading and
 * writing controls by their role names. No command keeps any state between clicks.
 */
#include "shell/commands.h"

#include "shell/help_window.h"

namespace qp {

void clear_share_boxes(HostOperations& host) {
    host.set_control_text(kMessageBox, "");
    host.set_control_text(kShareLinkBox, "");
    host.set_control_text(kCodeBox, "");
}

void update_second_use_button(HostOperations& host) {
    host.set_visible(kSecondUse, !host.is_checked(kOpenAndCopy));
}

void reopen_and_copy(HostOperations& host) {
    const AnsiText link = host.get_control_text(kShareLinkBox);
    // An empty box is skipped, so with no code the clipboard keeps what it held and nothing is
    // opened.
    if (!link.empty()) host.open_url(link);
    const AnsiText code = host.get_control_text(kCodeBox);
    if (!code.empty()) host.clipboard_set_text(code);
}

void apply_always_on_top(HostOperations& host, const ControlRef& clicked_box) {
    const bool on = host.is_checked(clicked_box);
    host.set_topmost(on);
    const ControlRef other =
        text_equals(clicked_box.name, kTopmostBack) ? kTopmostFront : kTopmostBack;
    host.set_checked(other, on);
}

void clear_plain_box(HostOperations& host) {
    host.set_control_text(kLinkBox, "");
}

void show_share_help(HostOperations& host) {
    show_help_window(host, share_usage_text());
}

void show_link_help(HostOperations& host) {
    show_help_window(host, link_usage_text());
}

}  // namespace qp
