#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qp {

// A text in code page 936: bytes without any zero byte, possibly empty. Positions and
// lengths count bytes; a Chinese character is two bytes. Values never change after they
// are made; every primitive returns a new one.
class AnsiText {
  public:
    AnsiText() = default;
    // A C string (most often a literal, compiled to code-page-936 bytes).
    AnsiText(const char* c_string) : bytes_(c_string ? c_string : "") {}  // NOLINT: implicit
    // The bytes before the first zero byte, so that no text ever holds one.
    static AnsiText from_bytes(std::string_view bytes);
    static AnsiText from_bytes(std::string&& bytes);

    std::string_view bytes() const { return bytes_; }
    const char* c_str() const { return bytes_.c_str(); }
    bool empty() const { return bytes_.empty(); }

    friend bool operator==(const AnsiText& a, const AnsiText& b) { return a.bytes_ == b.bytes_; }
    friend bool operator!=(const AnsiText& a, const AnsiText& b) { return !(a == b); }
    friend bool operator<(const AnsiText& a, const AnsiText& b) { return a.bytes_ < b.bytes_; }

  private:
    std::string bytes_;
};

// Byte-wise primitives: they know nothing of characters and may cut one in half.
std::int32_t text_length(const AnsiText& text);
AnsiText text_left(const AnsiText& text, std::int32_t count);
AnsiText text_mid(const AnsiText& text, std::int32_t start, std::int32_t count);
bool text_equals(const AnsiText& a, const AnsiText& b);
AnsiText text_concat(const AnsiText& a, const AnsiText& b);

}  // namespace qp
