/*
 * Implements the few HostOperations calls that are not left to a backend: vetting addresses before
 * the browser sees them, caching the smart-reading choice, and reading the clock.
 */
#include "platform/host_operations.h"

#include <ctime>

#include "platform/web_address.h"

namespace qp {

void HostOperations::open_url(const AnsiText& url) {
    if (const std::optional<AnsiText> address = web_address_to_open(url)) open_in_browser(*address);
}

bool HostOperations::smart_reading() {
    // The store is read only once; later calls answer from the cache.
    if (!smart_reading_) smart_reading_ = load_smart_reading();
    return *smart_reading_;
}

void HostOperations::set_smart_reading(bool on) {
    store_smart_reading(on);
    smart_reading_ = on;
}

std::int64_t HostOperations::current_time() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace qp
