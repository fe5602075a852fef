// A click on "无密码网址" with any clipboard text, under every combination of 选择框8 and
// 选择框2 and with a busy clipboard.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/headless/headless_host.h"
#include "shell/click_bindings.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/headless_session.h"
#include "tests/support/program_texts.h"
#include "tests/support/text_support.h"
#include "text/ideograph_filter.h"
#include "text/text_search.h"

namespace qp::fuzz {
namespace {

// Without "http" the message and nothing else; with it the address is opened, the window
// minimized with 选择框2 on, and the address shown, in that order; the clipboard is never
// written. The address begins with "http", holds no bracket and no ideograph.
std::vector<Effect> check_click(const AnsiText& copied, Options options, bool busy) {
    Session session(options);
    const AnsiText shown_before = session.text_of(kLinkBox);
    session.put_on_clipboard(copied);
    session.set_clipboard_busy(busy);
    QP_FUZZ_CHECK(run_click_command(session, kOpenLink));
    check_every_effect(session);
    QP_FUZZ_CHECK(session.clipboard_reads == 1 && session.clipboard() == copied);
    const std::vector<Effect>& effects = session.effects();

    if (busy || text_find(copied, "http") == -1) {
        QP_FUZZ_CHECK(effects == std::vector<Effect>{Effect::message_shown(
                                     cp936_of(texts::kNoAddress), cp936_of(texts::kNoAddressTitle),
                                     MessageStyle::information, Window::main)});
        QP_FUZZ_CHECK(session.text_of(kLinkBox) == shown_before);
        return effects;
    }

    QP_FUZZ_CHECK(!effects.empty() && is(effects.back(), Effect::Kind::control_text, kLinkBox));
    const AnsiText address = effects.back().text;
    QP_FUZZ_CHECK(starts_with(address, "http"));
    QP_FUZZ_CHECK(address.bytes().size() <= copied.bytes().size());
    QP_FUZZ_CHECK(text_find(address, "（") == -1 && text_find(address, "(") == -1);
    QP_FUZZ_CHECK(collect_ideographs(address).empty());

    std::size_t at = 0;
    expect_opened(effects, at, address);
    if (options.minimize) {
        QP_FUZZ_CHECK(at < effects.size() && is(effects[at], Effect::Kind::main_minimized));
        ++at;
    }
    QP_FUZZ_CHECK(at + 1 == effects.size());
    QP_FUZZ_CHECK(session.is_minimized(Window::main) == options.minimize);
    return effects;
}

}  // namespace
}  // namespace qp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp;
    using namespace qp::fuzz;
    const AnsiText copied = whole_input_text(data, size);
    std::vector<Effect> by_combination[4];
    for (int i = 0; i < 4; ++i) {
        by_combination[i] = check_click(copied, kEveryOptionCombination[i], false);
    }
    // 选择框8 has no influence on this reader.
    QP_FUZZ_CHECK(by_combination[0] == by_combination[2]);
    QP_FUZZ_CHECK(by_combination[1] == by_combination[3]);
    check_click(copied, {true, true}, true);
    return 0;
}
