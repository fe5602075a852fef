/*
 * Builds immutable code-page-936 texts with no zero bytes. Copies and large slices share one
 * buffer. The 1-based byte primitives (length, left, mid, concat) are layered on slice.
 */
#include "text/ansi_text.h"

#include <algorithm>
#include <utility>

#include "text/text_builder.h"

namespace qp {

// A null pointer gives the empty text, and the std::string built from a C string stops at its
// zero.
AnsiText::AnsiText(const char* c_string) : AnsiText(adopt(c_string ? c_string : "")) {}

AnsiText AnsiText::from_bytes(std::string_view bytes) {
    return adopt(std::string(bytes.substr(0, bytes.find('\0'))));
}

AnsiText AnsiText::from_bytes(std::string&& bytes) {
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    return adopt(std::move(bytes));
}

AnsiText AnsiText::adopt(std::string&& zero_free_bytes) {
    AnsiText text;
    // The empty text keeps a null buffer, so it holds no allocation.
    if (zero_free_bytes.empty()) return text;
    text.buffer_ = std::make_shared<const std::string>(std::move(zero_free_bytes));
    text.view_ = *text.buffer_;
    return text;
}

AnsiText AnsiText::slice(std::size_t offset, std::size_t count) const {
    // As with std::string_view::substr, an offset past the end throws std::out_of_range. On 10
    // bytes, a cut of 4 is copied (8 < 10) and a cut of 5 is shared.
    const std::string_view part = view_.substr(offset, count);
    // A small cut gets bytes of its own, so that it does not keep a large text alive.
    if (part.size() * 2 < view_.size()) return adopt(std::string(part));
    AnsiText text;
    if (!part.empty()) {
        text.buffer_ = buffer_;
        text.view_ = part;
    }
    return text;
}

std::int32_t text_length(const AnsiText& text) {
    return static_cast<std::int32_t>(text.bytes().size());
}

AnsiText text_left(const AnsiText& text, std::int32_t count) {
    if (count <= 0) return {};
    return text.slice(0, static_cast<std::size_t>(count));
}

AnsiText text_mid(const AnsiText& text, std::int32_t start, std::int32_t count) {
    // A start of 0 is not read as 1 here, unlike the scanning primitives.
    if (start < 1 || start > text_length(text) || count <= 0) return {};
    return text.slice(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(count));
}

bool text_equals(const AnsiText& a, const AnsiText& b) {
    return a == b;
}

AnsiText text_concat(const AnsiText& a, const AnsiText& b) {
    TextBuilder joined(a.bytes().size() + b.bytes().size());
    joined.append(a).append(b);
    return std::move(joined).build();
}

}  // namespace qp
