// The text primitives on any bytes, with start positions and counts anywhere in the 32-bit
// range: every result equals the step-by-step rule, holds no zero byte, and every position
// found lies in the text.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/text_model.h"
#include "text/byte_array.h"
#include "text/text_search.h"
#include "text/text_spaces.h"

namespace qp::fuzz {
namespace {

// Equality alone would not catch a stray zero byte, so the result must also be free of them.
bool same(const AnsiText& text, const std::string& expected) {
    return zero_free(text) && text.bytes() == expected;
}

// A needle that often occurs in the text: a piece of it, cut anywhere, even mid-character.
AnsiText draw_needle(FuzzedDataProvider& in, const AnsiText& text) {
    // An empty text has no piece to cut, so the needle is then drawn on its own. It is also drawn
    // on its own on a coin flip, which keeps needles that rarely occur.
    if (text.empty() || in.ConsumeBool()) return draw_text(in, 8);
    // The upper bound size - 1 is valid only because the text is known not to be empty here.
    const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, text.bytes().size() - 1);
    // substr stops at the end of the text, so a cut drawn near the end is shorter: at = size - 1
    // with 6 drawn gives one byte.
    return AnsiText::from_bytes(text.bytes().substr(at, in.ConsumeIntegralInRange(1, 6)));
}

void check_cuts(FuzzedDataProvider& in, const AnsiText& text) {
    const std::int32_t length = text_length(text);
    // Length counts bytes, so a two-byte character adds 2.
    QP_FUZZ_CHECK(length == static_cast<std::int32_t>(text.bytes().size()));
    const std::int32_t count = draw_number(in, length);
    const std::int32_t start = draw_number(in, length);
    // Whatever count and start are drawn, the primitive and the step-by-step model must give the
    // same bytes.
    QP_FUZZ_CHECK(same(text_left(text, count), model::left(text.bytes(), count)));
    QP_FUZZ_CHECK(same(text_mid(text, start, count), model::mid(text.bytes(), start, count)));
}

void check_search(FuzzedDataProvider& in, const AnsiText& text) {
    const std::int32_t length = text_length(text);
    const AnsiText needle = draw_needle(in, text);
    const AnsiText replacement = draw_text(in, 8);
    const std::int32_t start = draw_number(in, length);
    const std::int32_t count = draw_number(in, 4);
    const bool fold = in.ConsumeBool();

    // Positions are 1-based, and -1 stands for not found.
    const std::int32_t found = text_find(text, needle, start, fold);
    // A hit lies between 1 and the length, so it can never be 0 or point past the text.
    QP_FUZZ_CHECK(found == -1 || (found >= 1 && found <= length));
    QP_FUZZ_CHECK(found == model::find(text.bytes(), needle.bytes(), start, fold));
    // The short form must behave as a search from position 1 without case folding.
    QP_FUZZ_CHECK(text_find(text, needle) == model::find(text.bytes(), needle.bytes(), 1, false));

    // text_replace's last argument has the opposite sense to the model's folding flag, so passing
    // !fold and fold asks both for the same comparison.
    QP_FUZZ_CHECK(same(
        text_replace(text, needle, replacement, start, count, !fold),
        model::replace(text.bytes(), needle.bytes(), replacement.bytes(), start, count, fold)));
    // The two-argument form must equal the model with an empty replacement, start 1, count -1 and
    // no folding.
    QP_FUZZ_CHECK(same(text_replace(text, needle),
                       model::replace(text.bytes(), needle.bytes(), {}, 1, -1, false)));
}

void check_spaces(const AnsiText& text) {
    QP_FUZZ_CHECK(same(text_trim(text), model::trim(text.bytes())));
    QP_FUZZ_CHECK(same(text_remove_spaces(text), model::remove_spaces(text.bytes())));
}

void check_bytes(FuzzedDataProvider& in, const AnsiText& text, const AnsiText& other) {
    QP_FUZZ_CHECK(
        same(text_concat(text, other), std::string(text.bytes()) + std::string(other.bytes())));
    // text_equals must agree with a plain byte comparison.
    QP_FUZZ_CHECK(text_equals(text, other) == (text.bytes() == other.bytes()));

    const ByteArray bytes = text_to_bytes(text);
    QP_FUZZ_CHECK(bytes_length(bytes) == text_length(text));
    // Bytes are read by 1-based position, from 1 to the length.
    for (std::int32_t position = 1; position <= bytes_length(bytes); ++position) {
        const int byte = bytes_at(bytes, position);
        // No byte can be 0, because a text holds no zero byte.
        QP_FUZZ_CHECK(byte >= 1 && byte <= 255);
        QP_FUZZ_CHECK(byte == static_cast<unsigned char>(text.bytes()[position - 1]));
    }
    // Turning the array back into a text must give the original.
    QP_FUZZ_CHECK(bytes_to_text(bytes) == text);

    // Arrays may hold zero bytes; a text made of one stops before the first.
    const std::string raw = in.ConsumeRandomLengthString(64);
    // Unlike a text, this array may hold zero bytes anywhere.
    const ByteArray any(raw.begin(), raw.end());
    const std::int32_t start = draw_number(in, bytes_length(any));
    const std::int32_t count = draw_number(in, bytes_length(any));
    const ByteArray part = bytes_mid(any, start, count);
    QP_FUZZ_CHECK(std::string(part.begin(), part.end()) == model::bytes_mid(raw, start, count));
    // The text stops before the first zero byte. With no zero byte, find returns npos and substr
    // keeps all of raw.
    QP_FUZZ_CHECK(same(bytes_to_text(any), raw.substr(0, raw.find('\0'))));
}

}  // namespace
}  // namespace qp::fuzz

// Every check draws from the one provider in a fixed order, so what each check gets depends on
// what the earlier ones consumed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp::fuzz;
    FuzzedDataProvider in(data, size);
    const qp::AnsiText text = draw_text(in);
    // draw_text must never yield a zero byte, or every comparison below made through same would
    // fail.
    QP_FUZZ_CHECK(zero_free(text));
    check_cuts(in, text);
    check_search(in, text);
    check_spaces(text);
    check_bytes(in, text, draw_text(in, 16));
    return 0;
}
