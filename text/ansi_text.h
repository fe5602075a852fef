#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qp {

// A text in code page 936: bytes without any zero byte, possibly empty. Positions and
// lengths count bytes; a Chinese character is two bytes. Values never change after they
// are made; every primitive returns a new one. Since a value never changes, copies share
// its bytes, and so do large cuts of it: handing a whole clipboard from the host to a reader,
// or cutting a link out of it, copies nothing.
class AnsiText {
  public:
    AnsiText() = default;
    // A C string (most often a literal, compiled to code-page-936 bytes).
    AnsiText(const char* c_string);  // NOLINT: implicit, so literals read as texts
    // The bytes before the first zero byte, so that no text ever holds one.
    static AnsiText from_bytes(std::string_view bytes);
    static AnsiText from_bytes(std::string&& bytes);

    std::string_view bytes() const { return view_; }
    bool empty() const { return view_.empty(); }

    // The bytes from offset on, at most count of them; offset lies within the text.
    AnsiText slice(std::size_t offset, std::size_t count) const;

    friend bool operator==(const AnsiText& a, const AnsiText& b) { return a.view_ == b.view_; }
    friend bool operator!=(const AnsiText& a, const AnsiText& b) { return !(a == b); }
    friend bool operator<(const AnsiText& a, const AnsiText& b) { return a.view_ < b.view_; }

  private:
    friend class TextBuilder;
    static AnsiText adopt(std::string&& zero_free_bytes);

    std::shared_ptr<const std::string> buffer_;  // null for the empty text
    std::string_view view_;                      // this text's bytes within the buffer
};

// Byte-wise primitives: they know nothing of characters and may cut one in half.
std::int32_t text_length(const AnsiText& text);
AnsiText text_left(const AnsiText& text, std::int32_t count);
AnsiText text_mid(const AnsiText& text, std::int32_t start, std::int32_t count);
bool text_equals(const AnsiText& a, const AnsiText& b);
AnsiText text_concat(const AnsiText& a, const AnsiText& b);

}  // namespace qp
