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

    AnsiText build() && { return AnsiText::adopt(std::move(bytes_)); }

  private:
    std::string bytes_;
};

}  // namespace qp
