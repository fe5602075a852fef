// Any list of recent shares as the settings could hand it back, however damaged (any bytes, any
// number of entries, any length): it is read entry by entry, at most ten, every one a web
// address; the extras menu made from it, and each of its commands, open nothing but web
// addresses and copy nothing but codes and passwords.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "extract/recent_shares.h"
#include "host/headless/headless_host.h"
#include "platform/web_address.h"
#include "shell/extras_menu.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/headless_session.h"

namespace qp::fuzz {
namespace {

// The input's entries, as a store keeps them: one per line.
std::vector<AnsiText> entries_of(std::string_view input) {
    std::vector<AnsiText> entries;
    for (std::size_t at = 0; at <= input.size();) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        entries.push_back(AnsiText::from_bytes(input.substr(at, end - at)));
        at = end + 1;
    }
    return entries;
}

void run_every_command(Session& session, const std::vector<ExtrasMenuItem>& items) {
    for (const ExtrasMenuItem& item : items) {
        run_every_command(session, item.submenu);
        if (!item.command) continue;
        const ExtrasAction action = item.command->action;
        if (action == ExtrasAction::toggle_smart_reading || action == ExtrasAction::show_about) {
            continue;
        }
        session.clear_effects();
        const int writes = session.recent_share_writes();
        run_extras_command(session, *item.command);
        check_every_effect(session);
        for (const Effect& effect : session.effects()) {
            if (effect.kind == Effect::Kind::clipboard_written) {
                QP_FUZZ_CHECK(is_code(effect.text));
            }
        }
        // What a command keeps is read back whole.
        if (session.recent_share_writes() != writes) {
            QP_FUZZ_CHECK(read_recent_shares(session.stored_recent_shares()).size() ==
                          session.stored_recent_shares().size());
        }
    }
}

}  // namespace
}  // namespace qp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp;
    using namespace qp::fuzz;
    const std::vector<AnsiText> kept =
        entries_of(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::vector<RecentShare> shares = read_recent_shares(kept);
    QP_FUZZ_CHECK(shares.size() <= kRecentSharesKept);
    for (const RecentShare& share : shares) {
        QP_FUZZ_CHECK(web_address_to_open(share.address) == share.address);
        QP_FUZZ_CHECK(share.code.empty() || is_code(share.code));
        QP_FUZZ_CHECK(share.archive_password.empty() || is_code(share.archive_password));
    }
    QP_FUZZ_CHECK(read_recent_shares(recent_shares_to_keep(shares)) == shares);

    Session session({true, true});
    session.preset_stored_smart_reading(true);
    session.preset_stored_recent_shares(kept);
    const std::vector<ExtrasMenuItem> menu = extras_menu(session);
    QP_FUZZ_CHECK(menu.size() == 3);
    // A share each, and for a list that is not empty a separator and the clearing.
    QP_FUZZ_CHECK(menu[0].submenu.size() == (shares.empty() ? 1 : shares.size() + 2));
    run_every_command(session, menu);
    return 0;
}
