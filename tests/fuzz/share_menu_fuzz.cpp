// The menu of a message's shares, on any clipboard text: at most nine items, each numbered and
// naming a share, the highlighted one among them; the reading's looks at the message grow with
// its length only; whichever item the user takes, or none, the click keeps the rules of every
// click, and taking none changes nothing.
#include <cstdint>
#include <string_view>

#include "extract/smart_readers.h"
#include "extract/smart_share_finder.h"
#include "host/headless/headless_host.h"
#include "shell/click_bindings.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/headless_session.h"

namespace qp::fuzz {
namespace {

constexpr std::size_t kMostItems = 9;

void check_menu(const Effect& menu) {
    QP_FUZZ_CHECK(menu.control == AnsiText(kOpenShare));
    QP_FUZZ_CHECK(menu.items.size() >= 2 && menu.items.size() <= kMostItems);
    QP_FUZZ_CHECK(menu.index < menu.items.size());
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const std::string_view item = menu.items[i].bytes();
        // "&1 " to "&9 ", then the drive and its address, then the code at the right.
        QP_FUZZ_CHECK(item.size() > 3 && item[0] == '&' && item[1] == char('1' + i) &&
                      item[2] == ' ');
        QP_FUZZ_CHECK(item.find('\t') != std::string_view::npos);
        QP_FUZZ_CHECK(zero_free(menu.items[i]));
    }
}

void check_click(const AnsiText& copied, std::optional<std::size_t> taken) {
    Session session({true, true});
    session.preset_stored_smart_reading(true);
    session.put_on_clipboard(copied);
    session.answer_next_menu(taken);
    QP_FUZZ_CHECK(run_click_command(session, kOpenShare));
    check_every_effect(session);
    const std::vector<Effect>& effects = session.effects();
    if (effects.empty() || effects[0].kind != Effect::Kind::menu_shown) return;
    check_menu(effects[0]);
    if (!taken || *taken >= effects[0].items.size()) {
        QP_FUZZ_CHECK(effects.size() == 1);
        QP_FUZZ_CHECK(session.clipboard() == copied);
        QP_FUZZ_CHECK(session.recent_share_writes() == 0);
    } else {
        QP_FUZZ_CHECK(session.recent_share_writes() == 1);
    }
}

}  // namespace
}  // namespace qp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp;
    using namespace qp::fuzz;
    const AnsiText copied = whole_input_text(data, size);

    if (const std::optional<SharesInMessage> found = read_shares_in_linear_time(copied)) {
        QP_FUZZ_CHECK(!found->shares.empty() && found->shares.size() <= kMostItems);
        QP_FUZZ_CHECK(found->likely < found->shares.size());
    }

    for (const std::optional<std::size_t> taken :
         {std::optional<std::size_t>(), std::optional<std::size_t>(0),
          std::optional<std::size_t>(1), std::optional<std::size_t>(8)}) {
        check_click(copied, taken);
    }
    return 0;
}
