#include "host/core/host_hooks.h"

#include <chrono>

namespace qp {
namespace {

// Constant-initialized, so that a test build's piece may install its hooks during static
// initialization.
HostHooks* installed = nullptr;

long long steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

HostHooks* host_hooks() {
    return installed;
}

void install_host_hooks(HostHooks& hooks) {
    installed = &hooks;
}

bool clicks_timed() {
    return installed && installed->times_clicks();
}

long long wall_clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace timing {

Measure::Measure(const char* step) : step_(step), started_ns_(clicks_timed() ? steady_ns() : 0) {}

Measure::~Measure() {
    if (started_ns_ != 0) installed->step_timed(step_, steady_ns() - started_ns_);
}

}  // namespace timing
}  // namespace qp
