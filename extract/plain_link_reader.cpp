/*
 * Reads a web address from the clipboard, keeps it from its first "http" on, cuts it before a
 * bracket and removes ideographs, then opens it and shows it in the link box.
 */
#include "extract/plain_link_reader.h"

#include "text/ideograph_filter.h"
#include "text/marker_cuts.h"
#include "text/text_search.h"
#include "text/text_spaces.h"

namespace qp {

void read_plain_link(HostOperations& host) {
    AnsiText address = host.clipboard_get_text();
    if (text_find(address, "http") == -1) {
        host.show_message("剪辑版没有网址", MessageStyle::information, "提醒：", Window::main);
        return;
    }
    if (!text_equals(text_left(address, 4), "http")) address = text_after(address, "http", true);
    address = text_trim(address);
    // Each cut keeps what stands before the bracket, and the full-width bracket is tried before
    // the ASCII one.
    if (text_find(address, "（") != -1) address = text_before(address, "（", false);
    if (text_find(address, "(") != -1) address = text_before(address, "(", false);
    address = remove_ideographs(address);

    host.open_url(address);
    if (host.is_checked(kMinimizeOption)) host.minimize_main_window();
    host.set_control_text(kLinkBox, address);
}

}  // namespace qp
