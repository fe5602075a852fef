/*
 * Replaces the plain and array forms of global operator new and delete, so their blocks pass
 * through counted_allocation and counted_release, which keep the live heap total and its highest
 * point for MemoryMeter to read.
 */
#include "tests/bench/memory_meter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

std::size_t live_bytes = 0;
std::size_t peak_bytes = 0;

void* counted_allocation(std::size_t size) {
    // A zero-byte request still gets its own block, as operator new must return one.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    // Counts the usable size malloc reports, which can exceed the request; release subtracts that
    // same size, so the totals stay balanced.
    live_bytes += malloc_usable_size(block);
    if (live_bytes > peak_bytes) peak_bytes = live_bytes;
    return block;
}

void counted_release(void* block) {
    if (block == nullptr) return;
    live_bytes -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    return counted_allocation(size);
}
void* operator new[](std::size_t size) {
    return counted_allocation(size);
}
void operator delete(void* block) noexcept {
    counted_release(block);
}
void operator delete[](void* block) noexcept {
    counted_release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    counted_release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    counted_release(block);
}

namespace qp {

std::size_t MemoryMeter::live() {
    return live_bytes;
}
std::size_t MemoryMeter::peak() {
    return peak_bytes;
}
void MemoryMeter::reset_peak() {
    peak_bytes = live_bytes;
}

}  // namespace qp
