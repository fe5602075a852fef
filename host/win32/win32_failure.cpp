#include "host/win32/win32_failure.h"

#include <windows.h>

#include "platform/program_identity.h"

namespace qp {
namespace {

// Room for the longest message; they are the program's own and short.
wchar_t out_of_memory_text[128];
wchar_t unexpected_failure_text[128];
wchar_t title_text[32];

template <int N>
void prepare(const char* text, wchar_t (&prepared)[N]) {
    if (MultiByteToWideChar(936, 0, text, -1, prepared, N) <= 0) prepared[0] = L'\0';
}

}  // namespace

void prepare_failure_messages() {
    prepare(fatal_error::out_of_memory, out_of_memory_text);
    prepare(fatal_error::unexpected_failure, unexpected_failure_text);
    prepare(QP_PROGRAM_NAME, title_text);
}

void end_after_exception() noexcept {
    const bool out_of_memory = fatal_error::handling_out_of_memory();
    MessageBoxW(nullptr, out_of_memory ? out_of_memory_text : unexpected_failure_text, title_text,
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST);  // above a topmost main window
    ExitProcess(static_cast<UINT>(-1));
}

}  // namespace qp
