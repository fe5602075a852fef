#include "extract/smart_readers.h"

#include "extract/smart_share_finder.h"
#include "text/text_search.h"

namespace qp {

void read_protected_share_smartly(HostOperations& host) {
    const AnsiText message = host.clipboard_get_text();
    const std::optional<FoundShare> share = find_share(message);
    if (!share) {
        host.show_message("剪辑板里没有找到网盘链接", MessageStyle::information, "提醒：",
                          Window::main);
        return;
    }
    host.set_control_text(kMessageBox, text_replace(message, "\r\n"));
    host.set_control_text(kCodeBox, share->code);
    host.set_control_text(kShareLinkBox, share->link);
    if (!host.is_checked(kOpenAndCopy)) return;
    host.open_url(share->link);
    if (host.is_checked(kMinimizeOption)) host.minimize_main_window();
    if (!share->code.empty()) host.clipboard_set_text(share->code);
}

void read_plain_link_smartly(HostOperations& host) {
    const std::optional<AnsiText> address = find_first_address(host.clipboard_get_text());
    if (!address) {
        host.show_message("剪辑版没有网址", MessageStyle::information, "提醒：", Window::main);
        return;
    }
    host.open_url(*address);
    if (host.is_checked(kMinimizeOption)) host.minimize_main_window();
    host.set_control_text(kLinkBox, *address);
}

}  // namespace qp
