#pragma once

#include "text/ansi_text.h"

namespace qp {

// How the program ends when it cannot go on: declared here once, and implemented by each
// backend with its platform's error box.

// What a backend shows before it ends the program on a programming error: a control operation
// on a window that is not open, on a control that the window does not have, or a mark asked of
// a control that is no check box.
namespace fatal_error {
extern const char* const window_not_open;
extern const char* const no_such_control;
extern const char* const not_a_check_box;
// What a backend shows when memory ran out, or an exception escaped, in a click or at start.
extern const char* const out_of_memory;
extern const char* const unexpected_failure;
// For a catch block: whether the exception being handled is a failed allocation.
bool handling_out_of_memory() noexcept;
}  // namespace fatal_error

// Makes the error box's texts at start, before anything can fail, so that showing it after a
// failed allocation needs no memory of the program's own.
void prepare_failure_messages();

// For a catch block: shows the error box that suits the exception being handled and ends the
// process with exit code -1. No exception may unwind through the platform's window procedures
// or event handlers, so every one ends here.
[[noreturn]] void end_after_exception() noexcept;

// Shows an error box with the text and ends the process with exit code -1, at once.
[[noreturn]] void end_with_error(const AnsiText& text);

}  // namespace qp
