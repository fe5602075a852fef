#pragma once

#include <cstddef>
#include <string>

#include "text/ansi_text.h"

namespace qp {

// Assembles a new text from pieces of texts. Pieces of texts hold no zero byte, so the result
// needs no search for one, which would read a large result once more.
class TextBuilder {
  public:
    explicit TextBuilder(std::size_t expected_size = 0) { bytes_.reserve(expected_size); }

    TextBuilder& append(const AnsiText& text) { return append(text, 0, text.bytes().size()); }
    // The bytes of the text from offset on, at most count of them.
    TextBuilder& append(const AnsiText& text, std::size_t offset, std::size_t count) {
        bytes_.append(text.bytes().substr(offset, count));
        return *this;
    }

    // For a scan that writes its result byte by byte: room for at most size bytes after those
    // appended so far, to be written up to some end and then closed with finish_writing.
    char* start_writing(std::size_t size) {
        const std::size_t written = bytes_.size();
        bytes_.resize(written + size);
        return bytes_.data() + written;
    }
    void finish_writing(const char* end) {
        bytes_.resize(static_cast<std::size_t>(end - bytes_.data()));
    }

    AnsiText build() && { return AnsiText::adopt(std::move(bytes_)); }

  private:
    std::string bytes_;
};

}  // namespace qp
