#include "text/ansi_text.h"

#include <algorithm>
#include <utility>

namespace qp {

AnsiText AnsiText::from_bytes(std::string_view bytes) {
    return from_bytes(std::string(bytes));
}

AnsiText AnsiText::from_bytes(std::string&& bytes) {
    AnsiText text;
    text.bytes_ = std::move(bytes);
    text.bytes_.resize(std::min(text.bytes_.size(), text.bytes_.find('\0')));
    return text;
}

std::int32_t text_length(const AnsiText& text) {
    return static_cast<std::int32_t>(text.bytes().size());
}

AnsiText text_left(const AnsiText& text, std::int32_t count) {
    if (count <= 0) return {};
    return AnsiText::from_bytes(text.bytes().substr(0, static_cast<std::size_t>(count)));
}

AnsiText text_mid(const AnsiText& text, std::int32_t start, std::int32_t count) {
    // A start of 0 is not read as 1 here, unlike the scanning primitives.
    if (start < 1 || start > text_length(text) || count <= 0) return {};
    return AnsiText::from_bytes(
        text.bytes().substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(count)));
}

bool text_equals(const AnsiText& a, const AnsiText& b) {
    return a == b;
}

AnsiText text_concat(const AnsiText& a, const AnsiText& b) {
    std::string joined;
    joined.reserve(a.bytes().size() + b.bytes().size());
    joined.append(a.bytes()).append(b.bytes());
    return AnsiText::from_bytes(std::move(joined));
}

}  // namespace qp
