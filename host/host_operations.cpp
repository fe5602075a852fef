/*
 * Opens a URL through the shell, but only when web_address_for_shell returns an address for it.
 */
#include "host/host_operations.h"

#include "host/web_address.h"

namespace qp {

void HostOperations::open_url(const AnsiText& url) {
    // When no address comes back, nothing opens and no failure is reported.
    if (const std::optional<AnsiText> address = web_address_for_shell(url)) shell_open(*address);
}

}  // namespace qp
