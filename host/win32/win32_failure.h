#pragma once

#include "host/core/fatal_exit.h"

namespace qp {

// Runs a window procedure's handling so that an exception ends the program instead of
// unwinding through Windows.
template <typename Handle>
auto guarded(Handle handle) noexcept -> decltype(handle()) {
    try {
        return handle();
    } catch (...) {
        end_after_exception();
    }
}

}  // namespace qp
