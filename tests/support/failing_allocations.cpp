// Linked into the test builds of the programs whose allocations fail on demand: from the
// program's start on (once its failure messages are made), operator new fails as the
// environment variable QP_TEST_FAILING_ALLOCATION asks, by throwing std::bad_alloc:
//   next      the first allocation fails, later ones do not (memory short for a moment);
//   N (bytes) every allocation of at least N bytes fails.
// Without the variable nothing fails.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "host/core/host_hooks.h"

namespace {

std::atomic<bool> next_fails{false};
std::atomic<std::size_t> failing_size{0};  // 0: none

void* allocate(std::size_t size) {
    const std::size_t limit = failing_size.load(std::memory_order_relaxed);
    if (next_fails.exchange(false) || (limit != 0 && size >= limit)) throw std::bad_alloc();
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

class FailingAllocations final : public qp::HostHooks {
  public:
    FailingAllocations() { qp::install_host_hooks(*this); }

    void program_starting() override {
        const char* how = std::getenv("QP_TEST_FAILING_ALLOCATION");
        if (!how) return;
        if (std::strcmp(how, "next") == 0) {
            next_fails = true;
        } else {
            failing_size = static_cast<std::size_t>(std::strtoull(how, nullptr, 10));
        }
    }
};

FailingAllocations hooks;

}  // namespace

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
