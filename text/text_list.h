#pragma once

#include <cstdint>
#include <vector>

#include "text/ansi_text.h"

namespace qp {

// An ordered list of texts addressed from 1 to size; each element is the list's own copy.
class TextList {
  public:
    void append(const AnsiText& text) { items_.push_back(text); }
    std::int32_t size() const { return static_cast<std::int32_t>(items_.size()); }
    const AnsiText& at(std::int32_t index) const {
        return items_.at(static_cast<std::size_t>(index) - 1);
    }
    void clear() { items_.clear(); }

  private:
    std::vector<AnsiText> items_;
};

}  // namespace qp
