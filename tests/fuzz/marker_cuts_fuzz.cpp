// The marker cuts on any bytes, with the readers' markers and any others, and start positions
// anywhere in the 32-bit range: each cut equals the step-by-step rule, is a piece of the text
// that begins or ends with its marker where it includes one, and holds no zero byte.
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/text_model.h"
#include "text/marker_cuts.h"

namespace qp::fuzz {
namespace {

AnsiText draw_marker(FuzzedDataProvider& in) {
    static const AnsiText kMarkers[] = {"http", "提取码", "密码", "访问码", "（", "(", "：", ":"};
    // Half the time one of the eight markers the readers use, picked by index 0 to 7; otherwise up
    // to 8 drawn bytes, which may be empty or hold a zero byte.
    if (in.ConsumeBool()) return kMarkers[in.ConsumeIntegralInRange<std::size_t>(0, 7)];
    return draw_text(in, 8);
}

// Takes raw bytes where starts_with takes a text; an empty suffix always matches, and a suffix
// longer than the text never does.
bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void check_between(FuzzedDataProvider& in, const AnsiText& text) {
    const AnsiText start_marker = draw_marker(in);
    const AnsiText end_marker = draw_marker(in);
    // Mostly within three of the text's length either way, measured by text_length, and sometimes
    // anywhere in the 32-bit range, so the start may be negative or far past the end.
    const std::int32_t start = draw_number(in, text_length(text));
    const bool fold = in.ConsumeBool();
    const bool include_start = in.ConsumeBool();
    const bool include_end = in.ConsumeBool();

    const AnsiText cut =
        text_between(text, start_marker, end_marker, start, fold, include_start, include_end);
    QP_FUZZ_CHECK(zero_free(cut));
    // model::between is the step-by-step rule; the cut must equal it for every drawn combination
    // of markers, start and flags.
    QP_FUZZ_CHECK(cut.bytes() == model::between(text.bytes(), start_marker.bytes(),
                                                end_marker.bytes(), start, fold, include_start,
                                                include_end));
    // The cut must be a piece of the text; an empty cut always is.
    QP_FUZZ_CHECK(text.bytes().find(cut.bytes()) != std::string_view::npos);
    // The marker rules are held only for a nonempty cut without fold.
    if (!cut.empty() && !fold && include_start)
        QP_FUZZ_CHECK(starts_with(cut, start_marker.bytes()));
    if (!cut.empty() && !fold && include_end)
        QP_FUZZ_CHECK(ends_with(cut.bytes(), end_marker.bytes()));
}

void check_after_and_before(FuzzedDataProvider& in, const AnsiText& text) {
    const AnsiText marker = draw_marker(in);
    // Both settings run on the same marker, so each input covers the inclusive and the exclusive
    // cut.
    for (const bool include : {false, true}) {
        const AnsiText after = text_after(text, marker, include);
        QP_FUZZ_CHECK(zero_free(after));
        QP_FUZZ_CHECK(after.bytes() == model::after(text.bytes(), marker.bytes(), include));
        // An after-cut is always a tail of the text, and a before-cut a head.
        QP_FUZZ_CHECK(ends_with(text.bytes(), after.bytes()));
        if (include && !after.empty()) QP_FUZZ_CHECK(starts_with(after, marker.bytes()));

        const AnsiText before = text_before(text, marker, include);
        QP_FUZZ_CHECK(zero_free(before));
        QP_FUZZ_CHECK(before.bytes() == model::before(text.bytes(), marker.bytes(), include));
        QP_FUZZ_CHECK(starts_with(text, before.bytes()));
        if (include && !before.empty()) QP_FUZZ_CHECK(ends_with(before.bytes(), marker.bytes()));
    }
}

}  // namespace
}  // namespace qp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp::fuzz;
    // The text is drawn first and the two checks then consume the rest of the input in order, so
    // the same bytes always replay the same cases.
    FuzzedDataProvider in(data, size);
    const qp::AnsiText text = draw_text(in, 1024);
    check_between(in, text);
    check_after_and_before(in, text);
    return 0;
}
