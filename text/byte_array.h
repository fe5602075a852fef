#pragma once

#include <cstdint>
#include <vector>

#include "text/ansi_text.h"

namespace qp {

// Bytes of any value, zero included, for byte-by-byte inspection of a text.
using ByteArray = std::vector<std::uint8_t>;

ByteArray text_to_bytes(const AnsiText& text);
std::int32_t bytes_length(const ByteArray& bytes);
// Unlike text_mid, a start outside the array is clamped into it.
ByteArray bytes_mid(const ByteArray& bytes, std::int32_t start, std::int32_t count);
// The byte at a 1-based position from 1 to bytes_length, as 0-255.
int bytes_at(const ByteArray& bytes, std::int32_t position);
// The bytes before the first zero byte.
AnsiText bytes_to_text(const ByteArray& bytes);

}  // namespace qp
