#include "tests/support/text_support.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace qp {

AnsiText hex(std::string_view spaced_hex_bytes) {
    std::istringstream in{std::string(spaced_hex_bytes)};
    std::string bytes;
    std::string pair;
    while (in >> pair) {
        std::size_t used = 0;
        const int value = std::stoi(pair, &used, 16);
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
