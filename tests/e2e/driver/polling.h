#pragma once

#include <windows.h>

#include <chrono>

namespace qp::e2e {

// How long the driver waits for a state it expects before it reports what it saw instead.
// Generous, since a wait ends as soon as the state is there: only a failure waits this long.
inline constexpr std::chrono::milliseconds kPatience{10000};

// Polls the condition until it holds or the patience runs out; true when it held.
template <typename Condition>
bool eventually(Condition&& condition, std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Sleep(5);
    }
}

}  // namespace qp::e2e
