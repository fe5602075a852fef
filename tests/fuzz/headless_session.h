#pragma once

#include <optional>
#include <vector>

#include "extract/smart_share_finder.h"
#include "host/headless/headless_host.h"

namespace qp::fuzz {

// The two options that the readers look at, in each of their four combinations.
struct Options {
    bool open_and_copy;  // 选择框8
    bool minimize;       // 选择框2
};
constexpr Options kEveryOptionCombination[] = {
    {false, false}, {false, true}, {true, false}, {true, true}};

// The headless host with the main window open, the options set and an empty log; it counts
// the reads of the clipboard, which the log does not show.
class Session : public HeadlessHost {
  public:
    explicit Session(Options options);

    AnsiText clipboard_get_text() override {
        ++clipboard_reads;
        return HeadlessHost::clipboard_get_text();
    }

    int clipboard_reads = 0;
};

inline bool is(const Effect& effect, Effect::Kind kind) {
    return effect.kind == kind;
}
bool is(const Effect& effect, Effect::Kind kind, const AnsiText& control);

// No text that the system wrote anywhere holds a zero byte, and only web addresses without a
// double quote was handed on to open.
void check_every_effect(const Session& session);

// The effect at `at` is the opening of the url, if open_url hands it on at all.
void expect_opened(const std::vector<Effect>& effects, std::size_t& at, const AnsiText& url);

// 3 to 12 ASCII letters and digits, as the smart reading reads a code or an archive password.
bool is_code(const AnsiText& text);

// The smart reading of a message, which may look at each of its bytes only so many times: the
// looks grow with the message's length alone.
std::optional<SharesInMessage> read_shares_in_linear_time(const AnsiText& message);

// A click on the second-use button: the link box's text is opened (if it is a web
// address), the code box's text to the clipboard, each only when not empty, and nothing else
// happens, whatever the options and the boxes hold.
void check_reopen_and_copy(Session& session);

}  // namespace qp::fuzz
