#pragma once

#include <cstddef>

namespace qp {

// Counts the bytes the process holds on the heap, so a benchmark can report its peak.
struct MemoryMeter {
    static std::size_t live();
    static std::size_t peak();
    // Starts a new peak from what is live now.
    static void reset_peak();
};

}  // namespace qp
