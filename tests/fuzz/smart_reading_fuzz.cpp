// Both buttons with the smart reading chosen, on any clipboard text, under every combination of
// 选择框8 and 选择框2 and with a busy clipboard.
#include <cstdint>
#include <string_view>

#include "extract/smart_share_finder.h"
#include "host/headless/headless_host.h"
#include "shell/click_bindings.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/headless_session.h"

namespace qp::fuzz {
namespace {

// An address fit to open: a lower-case web scheme, then printable ASCII without a space.
bool is_clean_address(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    if (!starts_with(text, "http://") && !starts_with(text, "https://")) return false;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value <= 0x20 || value >= 0x7F) return false;
    }
    return true;
}

// Each call builds its own session with smart reading stored as chosen, so no combination inherits
// clipboard text, boxes or effects from another.
void check_click(const AnsiText& copied, const char* button, Options options, bool busy) {
    Session session(options);
    session.preset_stored_smart_reading(true);
    session.put_on_clipboard(copied);
    session.set_clipboard_busy(busy);
    QP_FUZZ_CHECK(run_click_command(session, button));
    check_every_effect(session);
    // A click reads the clipboard exactly once, busy or not.
    QP_FUZZ_CHECK(session.clipboard_reads == 1);

    bool opened = false;
    // Every effect is checked wherever it falls in the list; the order of effects is not tested
    // here.
    for (const Effect& effect : session.effects()) {
        if (effect.kind == Effect::Kind::url_opened) {
            QP_FUZZ_CHECK(is_clean_address(effect.text));
            opened = true;
        }
        if (effect.kind == Effect::Kind::clipboard_written) QP_FUZZ_CHECK(is_code(effect.text));
        if (is(effect, Effect::Kind::control_text, kShareLinkBox)) {
            QP_FUZZ_CHECK(is_clean_address(effect.text));
        }
    }
    // The comparison is by content, because button is a const char* taken from the list in the
    // entry point.
    const bool share_button = std::string_view(button) == kOpenShare;
    // With 选择框8 off the share button only fills boxes.
    if (share_button && !options.open_and_copy) QP_FUZZ_CHECK(!opened);
    // Only the share button with 选择框8 on may change the clipboard.
    if (!share_button || !options.open_and_copy) QP_FUZZ_CHECK(session.clipboard() == copied);
}

}  // namespace
}  // namespace qp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp;
    using namespace qp::fuzz;
    const AnsiText copied = whole_input_text(data, size);

    // The result is not used; the call only runs the reader on the input.
    read_shares_in_linear_time(copied);
    const std::optional<FoundShare> share = find_share(copied);
    if (share) {
        QP_FUZZ_CHECK(is_clean_address(share->link));
        QP_FUZZ_CHECK(share->code.empty() || is_code(share->code));
    }
    // A share is found exactly when some address is found.
    QP_FUZZ_CHECK(share.has_value() == find_first_address(copied).has_value());

    for (const char* button : {kOpenShare, kOpenLink}) {
        for (const Options& options : kEveryOptionCombination) {
            check_click(copied, button, options, false);
        }
        // The busy clipboard is tried once per button, with both boxes ticked.
        check_click(copied, button, {true, true}, true);
    }
    return 0;
}
