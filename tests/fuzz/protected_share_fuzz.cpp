// A click on "有密码网盘" with any clipboard text, under every combination of 选择框8 and
// 选择框2 and with a busy clipboard, followed by a click on "第二次用，打开、复制".
#include <algorithm>
#include <cstdint>
#include <string>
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
#include "text/text_spaces.h"

namespace qp::fuzz {
namespace {

const AnsiText kMarkers[] = {"提取码", "密码", "访问码"};
const AnsiText kEarlierLink = "https://pan.example.com/s/earlier";

// Passes that act run in order and each writes 编辑框4 and 编辑框6, then with 选择框8 on
// 编辑框5, the opened link and the minimizing (for a link), and the clipboard; nothing else.
std::vector<Effect> check_click(const AnsiText& copied, Options options, bool busy) {
    Session session(options);
    session.type_into(kShareLinkBox, kEarlierLink);
    session.put_on_clipboard(copied);
    session.set_clipboard_busy(busy);
    QP_FUZZ_CHECK(run_click_command(session, kOpenShare));
    check_every_effect(session);
    const std::vector<Effect>& effects = session.effects();

    if (busy || copied.empty()) {
        // The message, and nothing opened, written or read after it.
        QP_FUZZ_CHECK(effects ==
                      std::vector<Effect>{Effect::message_shown(
                          cp936_of(texts::kEmptyClipboard), cp936_of(texts::kEmptyClipboardTitle),
                          MessageStyle::plain, Window::main)});
        QP_FUZZ_CHECK(session.clipboard_reads == 1 && session.clipboard() == copied);
        QP_FUZZ_CHECK(session.text_of(kShareLinkBox) == kEarlierLink);
        return effects;
    }

    // Each pass acts when its marker occurs in what the clipboard holds when the pass begins.
    std::size_t at = 0;
    int passes = 0;
    bool minimized = false;
    AnsiText clipboard_now = copied;
    for (int pass = 0; pass < 3; ++pass) {
        if (text_find(clipboard_now, kMarkers[pass]) == -1) continue;
        ++passes;
        QP_FUZZ_CHECK(at < effects.size() &&
                      is(effects[at], Effect::Kind::control_text, kMessageBox));
        const AnsiText content = effects[at++].text;
        if (pass > 0) QP_FUZZ_CHECK(text_remove_spaces(content) == content);
        QP_FUZZ_CHECK(at < effects.size() && is(effects[at], Effect::Kind::control_text, kCodeBox));
        const AnsiText code = effects[at++].text;
        QP_FUZZ_CHECK(text_length(code) <= 4);
        if (!options.open_and_copy) continue;

        if (at < effects.size() && is(effects[at], Effect::Kind::control_text, kShareLinkBox)) {
            const AnsiText link = effects[at++].text;
            QP_FUZZ_CHECK(starts_with(link, "http"));
            QP_FUZZ_CHECK(collect_ideographs(link).empty());
            expect_opened(effects, at, link);
            if (options.minimize && !minimized) {
                QP_FUZZ_CHECK(at < effects.size() && is(effects[at], Effect::Kind::main_minimized));
                ++at;
                minimized = true;
            }
        }
        QP_FUZZ_CHECK(at < effects.size() && effects[at] == Effect::clipboard_written(code));
        ++at;
        clipboard_now = code;
    }
    QP_FUZZ_CHECK(at == effects.size());
    QP_FUZZ_CHECK(session.is_minimized(Window::main) == minimized);
    // Once at the start, once per pass for its marker, once more for each pass that acts.
    QP_FUZZ_CHECK(session.clipboard_reads == 1 + 3 + passes);
    QP_FUZZ_CHECK(session.clipboard() == clipboard_now);
    if (!options.open_and_copy) QP_FUZZ_CHECK(session.text_of(kShareLinkBox) == kEarlierLink);

    check_reopen_and_copy(session);
    return effects;
}

std::vector<Effect> without_minimizing(std::vector<Effect> effects) {
    effects.erase(
        std::remove_if(effects.begin(), effects.end(),
                       [](const Effect& e) { return is(e, Effect::Kind::main_minimized); }),
        effects.end());
    return effects;
}

}  // namespace
}  // namespace qp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp;
    using namespace qp::fuzz;
    const AnsiText copied = whole_input_text(data, size);
    std::vector<Effect> by_combination[4];
    for (int i = 0; i < 4; ++i)
        by_combination[i] = check_click(copied, kEveryOptionCombination[i], false);
    // 选择框2 changes nothing but the minimizing.
    QP_FUZZ_CHECK(by_combination[0] == by_combination[1]);
    QP_FUZZ_CHECK(without_minimizing(by_combination[3]) == by_combination[2]);
    check_click(copied, {true, true}, true);
    return 0;
}
