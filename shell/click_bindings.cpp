/*
 * Maps main-window control names to the commands their clicks run. run_click_command walks a fixed
 * table, compares the clicked name with each row's name by text, and runs the first match. The two
 * open buttons choose between the plain and smart readers at each click, so a change to the
 * smart-reading option takes effect on the next click.
 */
#include "shell/click_bindings.h"

#include "extract/plain_link_reader.h"
#include "extract/protected_share_reader.h"
#include "extract/smart_readers.h"
#include "shell/commands.h"

namespace qp {
namespace {

// The two readers read by default unless the user has chosen the smart reading.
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

// Both topmost boxes pass their own name, which apply_always_on_top needs to pick the box to
// mirror.
const ClickBinding kBindings[] = {
    {kOpenShare, read_share},
    {kOpenAndCopy, update_second_use_button},
    {kSecondUse, reopen_and_copy},
    {kClearShare, clear_share_boxes},
    {kShareHelp, show_share_help},
    {kOpenLink, read_link},
    {kClearLink, clear_plain_box},
    {kLinkHelp, show_link_help},
    {kTopmostBack, [](HostOperations& host) { apply_always_on_top(host, kTopmostBack); }},
    {kTopmostFront, [](HostOperations& host) { apply_always_on_top(host, kTopmostFront); }},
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
