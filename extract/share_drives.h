#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/ansi_text.h"

namespace qp {

// The cloud drives that people share from, as one table: the hosts of each drive, the name a
// Chinese user knows it by, and, where the drive reads the code from the share's address, the
// parameter it reads it from and the paths of its share addresses.

// Whether the host (a name such as "pan.baidu.com", in any letter case) or one of its parent
// domains belongs to a cloud drive.
bool is_share_host(std::string_view host);

// The host named in an address that begins with a scheme ("https://"), without a user or a
// port; empty when it names none.
std::string_view host_of(std::string_view address);

// What the menus call the share's drive: its name ("百度网盘"), or the address's host for a
// drive the table does not know.
AnsiText drive_name(const AnsiText& address);

// The address to open for a share with its code: where the drive reads the code from its share
// addresses (Baidu "pwd", 115 "password", ctfile "p") and the address carries none yet, the
// address with the code added to its query, before any fragment; every other address, and an
// empty code, as it is.
AnsiText address_with_code(const AnsiText& address, const AnsiText& code);

// Two addresses of one share have this in common: the host, in small letters, and the path;
// the scheme, the query and the fragment may differ.
std::string share_identity(std::string_view address);
// The same of an address written from its host on, hashed: equal for two addresses of one
// share, and most likely different for two others.
std::uint64_t share_identity_hash(std::string_view from_host);

}  // namespace qp
