#pragma once

#include <cstddef>
#include <string_view>

namespace qp {

// A byte 0x80-0xFF begins a two-byte character and takes the next byte with it, whatever
// that byte is; scans apply this from the byte where they start.
inline bool is_lead_byte(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

// True when the byte at offset p begins a two-byte character that was cut off at the end.
inline bool is_dangling_lead_byte(std::string_view bytes, std::size_t p) {
    return is_lead_byte(bytes[p]) && p + 1 == bytes.size();
}

// Width of the character that begins at offset p, which must not be a dangling lead byte.
inline std::size_t character_width(std::string_view bytes, std::size_t p) {
    return is_lead_byte(bytes[p]) ? 2 : 1;
}

}  // namespace qp
