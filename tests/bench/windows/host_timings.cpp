/*
 * Adds up, for each timed operation, the performance-counter ticks between an OperationTimer's
 * construction and its destruction. write_click_timings then turns the totals into microseconds,
 * appends them as one line to the log and zeroes them for the next click.
 */
#include "tests/bench/windows/host_timings.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace qp {
namespace {

// One running sum of counter ticks per operation, indexed by the enum's value; count sets the
// size, so each real operation has a slot.
long long totals[static_cast<int>(TimedOperation::count)] = {};

long long now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

}  // namespace

OperationTimer::OperationTimer(TimedOperation operation) : operation_(operation), start_(now()) {}

OperationTimer::~OperationTimer() {
    // Nested timers each add their own span, so a conversion's ticks land both in conversion and
    // in the operation around it.
    totals[static_cast<int>(operation_)] += now() - start_;
}

void write_click_timings() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    if (const char* path = std::getenv("QP_TEST_TIMINGS_LOG")) {
        // A Unix path, as the bench gives it, lies on Wine's drive Z:.
        const std::string name = path[0] == '/' ? std::string("Z:") + path : std::string(path);
        if (std::FILE* log = std::fopen(name.c_str(), "a")) {
            for (long long& total : totals) {
                // Multiplying before dividing keeps the fraction: 2500 ticks at a frequency of
                // 10,000,000 per second gives 2500 * 1000000 / 10000000 = 250 microseconds.
                std::fprintf(log, "%lld ", total * 1000000 / frequency.QuadPart);
            }
            std::fputc('\n', log);
            std::fclose(log);
        }
    }
    // Zeroed even when the variable is unset or the file does not open, so each click starts from
    // nothing.
    for (long long& total : totals) total = 0;
}

}  // namespace qp
