#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace qp {

// How far ahead of a scan the processor is asked to fetch: enough to cover the time memory
// takes to answer, little enough to stay in the caches.
constexpr std::size_t kPrefetchDistance = 1024;

// Asks the processor to fetch the bytes a scan will reach soon. A text larger than the caches
// comes from memory, and a scan that jumps from match to match would otherwise wait for it at
// every jump; a text in the caches gains nothing and loses nothing.
inline void prefetch_ahead(std::string_view text, std::size_t at) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(text.data() + std::min(at + kPrefetchDistance, text.size()));
#else
    (void)text;
    (void)at;
#endif
}

}  // namespace qp
