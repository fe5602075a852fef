/*
 * Gives the fuzz targets one way to state a rule: QP_FUZZ_CHECK prints the file, line and
 * condition text to stderr and aborts, and two predicates test a text's bytes for the rules the
 * targets share.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "text/ansi_text.h"

// A broken rule stops the run with a message; libFuzzer keeps the input that did it.
#define QP_FUZZ_CHECK(condition)                                                         \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

namespace qp::fuzz {

// True when no byte of the text is zero; an empty text passes.
inline bool zero_free(const AnsiText& text) {
    return text.bytes().find('\0') == std::string_view::npos;
}

// substr clamps to the text's size, so a text shorter than prefix fails unless the two are equal,
// and an empty prefix always passes.
inline bool starts_with(const AnsiText& text, std::string_view prefix) {
    return text.bytes().substr(0, prefix.size()) == prefix;
}

}  // namespace qp::fuzz
