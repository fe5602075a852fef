#include "extract/protected_share_reader.h"

#include "text/ideograph_filter.h"
#include "text/marker_cuts.h"
#include "text/text_search.h"
#include "text/text_spaces.h"

namespace qp {
namespace {

// The three code markers, tried in this order; the passes differ only in these settings.
struct Pass {
    const char* marker;
    bool spaces_from_content;  // else from the cut link and code only
    bool drop_first_brackets;  // the first "（" and the first "(" of the link
};

constexpr Pass kPasses[] = {
    {"提取码", false, false},
    {"密码", true, false},
    {"访问码", true, true},
};

constexpr int kCodeBytes = 4;

AnsiText remove_first(const AnsiText& text, const AnsiText& needle) {
    return text_replace(text, needle, {}, 1, 1);
}

// Removes the first occurrence of a colon that lies within the code's first four bytes.
AnsiText drop_leading_colon(const AnsiText& code, const AnsiText& colon) {
    if (text_find(text_left(code, kCodeBytes), colon) == -1) return code;
    return remove_first(code, colon);
}

// The content that the last pass made without spaces, and the clipboard it made it from: a
// later pass that reads the same clipboard gets the same content without making it again.
struct SpacelessContent {
    AnsiText clipboard;
    AnsiText content;
};

AnsiText content_of(const AnsiText& clipboard, const Pass& pass, SpacelessContent& last) {
    if (!pass.spaces_from_content) return text_remove_line_breaks(clipboard);
    if (last.content.empty() || last.clipboard != clipboard) {
        last = {clipboard, text_remove_line_breaks_and_spaces(clipboard)};
    }
    return last.content;
}

void run_pass(HostOperations& host, const Pass& pass, SpacelessContent& last) {
    const AnsiText marker = pass.marker;
    // Each pass reads the clipboard afresh: an earlier pass may have put a code there.
    if (text_find(host.clipboard_get_text(), marker) == -1) return;

    const AnsiText clipboard = host.clipboard_get_text();
    const AnsiText content = content_of(clipboard, pass, last);
    host.set_control_text(kMessageBox, content);

    AnsiText link = text_between(content, "http", marker, 0, false, true, false);
    if (!pass.spaces_from_content) link = text_remove_spaces(link);
    if (pass.drop_first_brackets) link = remove_first(remove_first(link, "（"), "(");

    // The code comes from the box, which the user sees, after its first marker.
    AnsiText code = text_after(host.get_control_text(kMessageBox), marker, false);
    if (!pass.spaces_from_content) code = text_remove_spaces(code);
    code = drop_leading_colon(code, ":");
    code = drop_leading_colon(code, "：");
    code = text_left(code, kCodeBytes);
    host.set_control_text(kCodeBox, code);

    if (!host.is_checked(kOpenAndCopy)) return;
    if (!link.empty()) {
        link = remove_ideographs(link);
        host.set_control_text(kShareLinkBox, link);
        host.open_url(link);
        if (host.is_checked(kMinimizeOption)) host.minimize_main_window();
    }
    host.clipboard_set_text(code);
}

}  // namespace

void read_protected_share(HostOperations& host) {
    if (host.clipboard_get_text().empty()) {
        host.show_message("剪辑板是空的", MessageStyle::plain, "空的哦", Window::main);
        return;
    }
    SpacelessContent last;
    for (const Pass& pass : kPasses) run_pass(host, pass, last);
}

}  // namespace qp
