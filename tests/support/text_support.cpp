/*
 * Builds AnsiText values for the tests, either from UTF-8 converted to CP936 bytes by iconv or
 * from spaced hex pairs. It also renders any text back as printable bytes, and PrintTo in the
 * header routes GoogleTest failure output through escaped.
 */
#include "tests/support/text_support.h"

#include <iconv.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace qp {

AnsiText cp936_of(const char* utf8) {
    const iconv_t converter = iconv_open("CP936", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no UTF-8 to CP936");
    std::string in(utf8);
    // A CP936 character takes at most two bytes and its UTF-8 form at least one, so twice the
    // input size always leaves enough room.
    std::string out(in.size() * 2 + 1, '\0');
    char* in_at = in.data();
    char* out_at = out.data();
    std::size_t in_left = in.size();
    std::size_t out_left = out.size();
    const std::size_t result = iconv(converter, &in_at, &in_left, &out_at, &out_left);
    // The converter is closed before the result is checked, so it is released on the throwing path
    // too.
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("not CP936: " + in);
    out.resize(out.size() - out_left);
    return AnsiText::from_bytes(std::move(out));
}

AnsiText hex(std::string_view spaced_hex_bytes) {
    std::istringstream in{std::string(spaced_hex_bytes)};
    std::string bytes;
    std::string pair;
    while (in >> pair) {
        std::size_t used = 0;
        const int value = std::stoi(pair, &used, 16);
        // A token must be exactly two hex digits, all of them read; for example "B0" gives 176.
        if (used != pair.size() || pair.size() != 2)
            throw std::invalid_argument("bad hex byte: " + pair);
        bytes.push_back(static_cast<char>(value));
    }
    return AnsiText::from_bytes(std::move(bytes));
}

std::string escaped(const AnsiText& text) {
    std::string out;
    for (const char c : text.bytes()) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped as \x5C, so in the output a backslash always begins an escape.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out.push_back(c);
        } else {
            char buffer[5];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
            out += buffer;
        }
    }
    return out;
}

}  // namespace qp
