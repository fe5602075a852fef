/*
 * Converts texts to byte vectors and back, with 1-based reads of single bytes and of ranges.
 */
#include "text/byte_array.h"

#include <algorithm>
#include <string>

namespace qp {

ByteArray text_to_bytes(const AnsiText& text) {
    const std::string_view bytes = text.bytes();
    return ByteArray(bytes.begin(), bytes.end());
}

std::int32_t bytes_length(const ByteArray& bytes) {
    return static_cast<std::int32_t>(bytes.size());
}

ByteArray bytes_mid(const ByteArray& bytes, std::int32_t start, std::int32_t count) {
    const std::int64_t length = bytes_length(bytes);
    // 64-bit arithmetic keeps start - 1 from overflowing. On 4 bytes, start 0 reads from the first
    // byte and start 10 yields nothing.
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t{start} - 1, 0, length);
    const std::int64_t taken = std::clamp<std::int64_t>(count, 0, length - offset);
    return ByteArray(bytes.begin() + offset, bytes.begin() + offset + taken);
}

int bytes_at(const ByteArray& bytes, std::int32_t position) {
    // Position 0 wraps to a huge index, so at() throws std::out_of_range, as it does for any
    // position past the end.
    return bytes.at(static_cast<std::size_t>(position) - 1);
}

AnsiText bytes_to_text(const ByteArray& bytes) {
    return AnsiText::from_bytes(std::string(bytes.begin(), bytes.end()));
}

}  // namespace qp
