#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qp {

// Letter case as the searches that ignore it see it: byte by byte, A-Z as a-z, knowing nothing
// of full-width letters or of any locale.

// A..Z as a..z; every other byte as it is, the second byte of a character included.
inline char fold_letter_case(char byte) {
    return (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte + ('a' - 'A')) : byte;
}

// The bytes with A..Z as a..z.
inline std::string folded_letter_case(std::string_view bytes) {
    std::string folded(bytes);
    for (char& byte : folded) byte = fold_letter_case(byte);
    return folded;
}

// Whether the bytes from offset at on begin with the prefix: exactly, or with the text's letter
// case folded onto the prefix's small letters.
inline bool starts_with_at(std::string_view bytes, std::size_t at, std::string_view prefix,
                           bool fold_case) {
    if (at > bytes.size() || bytes.size() - at < prefix.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        const char byte = bytes[at + k];
        if ((fold_case ? fold_letter_case(byte) : byte) != prefix[k]) return false;
    }
    return true;
}

}  // namespace qp
