#pragma once

namespace qp {

// The way out when memory runs out, or any exception escapes, in a click or at start. The
// error box's texts are made at start, before anything can fail, so that showing it needs no
// memory of the program's own.
void prepare_failure_messages();

// For a catch block: shows the error box that suits the exception being handled and ends the
// process with exit code -1. No exception may cross a window procedure, so every one ends here.
[[noreturn]] void end_after_exception() noexcept;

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
