#include "extract/smart_readers.h"

#include <vector>

#include "extract/recent_shares.h"
#include "extract/share_drives.h"
#include "extract/share_labels.h"
#include "extract/smart_share_finder.h"
#include "text/text_search.h"

namespace qp {
namespace {

// Several shares in one message: the user takes one from a menu at the button, where the likely
// one is highlighted, so that Enter takes it. Nothing when the user takes none.
std::optional<std::size_t> chosen_share(HostOperations& host, const SharesInMessage& found) {
    std::vector<AnsiText> items;
    for (std::size_t i = 0; i < found.shares.size(); ++i) {
        items.push_back(share_menu_item(i + 1, found.shares[i]));
    }
    return host.choose_from_menu(kOpenShare, items, found.likely);
}

}  // namespace

void read_protected_share_smartly(HostOperations& host) {
    const AnsiText message = host.clipboard_get_text();
    const std::optional<SharesInMessage> found = read_shares(message);
    if (!found) {
        host.show_message("剪辑板里没有找到网盘链接", MessageStyle::information, "提醒：",
                          Window::main);
        return;
    }
    std::size_t chosen = found->likely;
    if (found->shares.size() > 1) {
        const std::optional<std::size_t> taken = chosen_share(host, *found);
        if (!taken) return;
        chosen = *taken;
    }
    const FoundShare& share = found->shares[chosen];
    // Where the drive reads the code from the address, the user never needs to paste it.
    const AnsiText address = address_with_code(share.link, share.code);
    host.set_control_text(kMessageBox, text_replace(message, "\r\n"));
    host.set_control_text(kCodeBox, share.code);
    host.set_control_text(kShareLinkBox, address);
    remember_share(host, {address, share.code, found->archive_password, host.current_time()});
    if (!host.is_checked(kOpenAndCopy)) return;
    host.open_url(address);
    if (host.is_checked(kMinimizeOption)) host.minimize_main_window();
    if (!share.code.empty()) host.clipboard_set_text(share.code);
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
