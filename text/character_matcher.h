#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qp {

// Finds a needle only where a character begins, reading characters by the lead-byte rule from
// the byte where the search starts. Knuth-Morris-Pratt over the (optionally case-folded)
// bytes, so a search costs time in proportion to the text and the needle, whatever they hold.
class CharacterMatcher {
  public:
    static constexpr std::size_t npos = std::string_view::npos;

    // The needle must not be empty.
    CharacterMatcher(std::string_view needle, bool fold_case);

    // Offset of the first occurrence that begins on a character boundary of the text read
    // from `from` on, or npos.
    std::size_t next(std::string_view text, std::size_t from) const;

  private:
    char byte_of(char byte) const;
    // The search by the needle's first two bytes, sixteen text bytes at a time where the
    // processor allows, each candidate then compared whole. It stops early, setting resume,
    // when candidates that fail have cost more than the Knuth-Morris-Pratt search would.
    std::size_t next_by_pairs(std::string_view text, std::size_t from, std::size_t& boundary,
                              std::size_t& resume) const;
    std::size_t next_by_prefixes(std::string_view text, std::size_t from,
                                 std::size_t boundary) const;

    std::string needle_;                 // folded when fold_ is set
    std::vector<std::size_t> fallback_;  // longest proper border of each needle prefix
    bool fold_;
    bool skip_to_first_byte_;
};

}  // namespace qp
