/*
 * Shared helpers for driving a headless host under fuzzing. Session copies a host whose main
 * window is already open, sets the two options and clears the log, and the check functions then
 * walk the logged effects. read_shares_in_linear_time wraps the smart reading and aborts when its
 * count of looks outgrows the message. check_reopen_and_copy saves the boxes and the clipboard,
 * clicks the second-use button, and matches the effects in order with a running index that
 * expect_opened also advances.
 */
#include "tests/fuzz/headless_session.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/web_address.h"
#include "shell/click_bindings.h"
#include "tests/fuzz/fuzz_check.h"

namespace qp::fuzz {
namespace {

bool begins_with_web_scheme(std::string_view text) {
    std::string scheme(text.substr(0, 8));
    for (char& byte : scheme) {
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte + 32);
    }
    return scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
}

// Looks the finder may take at each byte of the message: at each marker that begins with the
// byte, and at each separator; nothing may grow with the message's length.
constexpr std::size_t kLooksPerByte = 64;

}  // namespace

bool is_code(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    if (bytes.size() < 3 || bytes.size() > 12) return false;
    for (const char byte : bytes) {
        const bool letter_or_digit = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                                     (byte >= 'A' && byte <= 'Z');
        if (!letter_or_digit) return false;
    }
    return true;
}

std::optional<SharesInMessage> read_shares_in_linear_time(const AnsiText& message) {
    std::size_t looks = 0;
    std::optional<SharesInMessage> found = read_shares(message, &looks);
    // The bound is 64 looks per byte plus 64 more, so even an empty message may take some; a
    // 10-byte message may take at most 64 × 11 = 704 looks.
    QP_FUZZ_CHECK(looks <= kLooksPerByte * (message.bytes().size() + 1));
    return found;
}

Session::Session(Options options) {
    // Opening the window makes every control afresh; a copy of one opened before is cheaper.
    static const HeadlessHost opened = [] {
        HeadlessHost host;
        host.open_window(Window::main);
        return host;
    }();
    // Only the base part is overwritten, so clipboard_reads keeps its zero; opened is built on the
    // first Session alone and copied for every later one.
    static_cast<HeadlessHost&>(*this) = opened;
    set_checked(kOpenAndCopy, options.open_and_copy);
    set_checked(kMinimizeOption, options.minimize);
    // Setting the options may log effects, and clearing afterwards keeps them out of what the
    // checks match.
    clear_effects();
}

bool is(const Effect& effect, Effect::Kind kind, const AnsiText& control) {
    return effect.kind == kind && effect.control == control;
}

void check_every_effect(const Session& session) {
    for (const Effect& effect : session.effects()) {
        QP_FUZZ_CHECK(zero_free(effect.control) && zero_free(effect.text) &&
                      zero_free(effect.title));
        // Only an opened address must carry a web scheme and no double quote; the other kinds are
        // held to the zero-byte rule alone.
        if (effect.kind != Effect::Kind::url_opened) continue;
        QP_FUZZ_CHECK(begins_with_web_scheme(effect.text.bytes()));
        QP_FUZZ_CHECK(effect.text.bytes().find('"') == std::string_view::npos);
    }
    QP_FUZZ_CHECK(zero_free(session.clipboard()));
}

void expect_opened(const std::vector<Effect>& effects, std::size_t& at, const AnsiText& url) {
    if (const std::optional<AnsiText> address = web_address_to_open(url)) {
        QP_FUZZ_CHECK(at < effects.size() && effects[at] == Effect::url_opened(*address));
        ++at;
    }
}

void check_reopen_and_copy(Session& session) {
    const AnsiText link = session.text_of(kShareLinkBox);
    const AnsiText code = session.text_of(kCodeBox);
    const AnsiText clipboard = session.clipboard();
    // Clears the log so that only the click's own effects are matched below.
    session.clear_effects();
    QP_FUZZ_CHECK(run_click_command(session, kSecondUse));
    check_every_effect(session);

    const std::vector<Effect>& effects = session.effects();
    std::size_t at = 0;
    // The link's opening comes first, and only if web_address_to_open hands it on; the code then
    // follows as one clipboard write.
    if (!link.empty()) expect_opened(effects, at, link);
    if (!code.empty()) {
        QP_FUZZ_CHECK(at < effects.size() && effects[at] == Effect::clipboard_written(code));
        ++at;
    }
    // Any effect left over, such as a message or a minimizing, breaks the rule.
    QP_FUZZ_CHECK(at == effects.size());
    // With an empty code box the clipboard must keep what it held before the click.
    QP_FUZZ_CHECK(session.clipboard() == (code.empty() ? clipboard : code));
    QP_FUZZ_CHECK(session.text_of(kShareLinkBox) == link && session.text_of(kCodeBox) == code);
}

}  // namespace qp::fuzz
