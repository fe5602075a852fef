// operator new for the test builds of the programs, which fails on demand (see the header).
#include "tests/support/failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<bool> next_fails{false};
std::atomic<std::size_t> failing_size{0};  // 0: none

void* allocate(std::size_t size) {
    const std::size_t limit = failing_size.load(std::memory_order_relaxed);
    if (next_fails.exchange(false) || (limit != 0 && size >= limit)) throw std::bad_alloc();
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void qp::arm_failing_allocations() {
    const char* how = std::getenv("QP_TEST_FAILING_ALLOCATION");
    if (!how) return;
    if (std::strcmp(how, "next") == 0) {
        next_fails = true;
    } else {
        failing_size = static_cast<std::size_t>(std::strtoull(how, nullptr, 10));
    }
}

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
