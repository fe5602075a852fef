#pragma once

#include <cstddef>

#include "extract/smart_share_finder.h"
#include "text/ansi_text.h"

namespace qp {

// The texts of the menu items that name shares, as both platforms' menus read them: a "&"
// marks the key that takes the item, "&&" stands for a "&", and a tab sets off the text shown
// at the item's right.

// The address as a menu shows it: without its scheme, and of a long one only the start and the
// end, with "…" between, so that the item fits.
AnsiText shortened_address(const AnsiText& address);

// The text as a menu shows it, letter for letter: each "&" doubled.
AnsiText menu_text(const AnsiText& text);

// The item's text with its number first, the key that takes it: "&1 " to "&9 ", then "1&0 ".
AnsiText numbered_item(std::size_t number, const AnsiText& text);

// A share among several of one message: its number, its drive, its shortened address, and at
// the right its code or "无提取码".
AnsiText share_menu_item(std::size_t number, const FoundShare& share);

}  // namespace qp
