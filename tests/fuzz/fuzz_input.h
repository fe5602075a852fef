#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "text/ansi_text.h"

namespace qp::fuzz {

// A text of any bytes; the zero bytes among them test that no text keeps one.
inline AnsiText draw_text(FuzzedDataProvider& in, std::size_t max_length = 256) {
    return AnsiText::from_bytes(in.ConsumeRandomLengthString(max_length));
}

// The whole input as one text, as a clipboard would hold it.
inline AnsiText whole_input_text(const std::uint8_t* data, std::size_t size) {
    return AnsiText::from_bytes(std::string_view(reinterpret_cast<const char*>(data), size));
}

// A position or count: mostly around the text's length, where the edge rules lie, and now and
// then anywhere in the 32-bit range, its ends included.
inline std::int32_t draw_number(FuzzedDataProvider& in, std::int32_t length) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return in.ConsumeIntegral<std::int32_t>();
        case 1:
            return in.PickValueInArray({lowest, lowest + 1, highest - 1, highest});
        default:
            return in.ConsumeIntegralInRange<std::int32_t>(-3, length + 3);
    }
}

}  // namespace qp::fuzz
