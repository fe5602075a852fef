#pragma once

#include "text/ansi_text.h"
#include "text/text_list.h"

namespace qp {

// An ideograph is a GB2312 hanzi: first byte B0-F7, second byte A1-FE. Full-width
// punctuation and letters, and the GBK extension characters, are not ideographs.

// All ideographs of the text, in order, repeats included.
AnsiText collect_ideographs(const AnsiText& text);
// Empties the list, then appends the text's characters: two-byte characters (first byte
// 0x81 or above), CR LF, and every other byte, each as one item.
void split_characters(const AnsiText& text, TextList& characters);
// Removes every occurrence of each listed item, in list order.
AnsiText strip_characters(const AnsiText& text, const TextList& characters);

// Removes every ideograph of the text, with the result of collecting, splitting and stripping
// them, in one pass.
AnsiText remove_ideographs(const AnsiText& text);

}  // namespace qp
