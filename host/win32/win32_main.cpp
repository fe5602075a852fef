// The Windows program: opens the main window and runs the message loop until the last window
// of the program is gone.
#include <objbase.h>
#include <windows.h>

#include "host/core/host_hooks.h"
#include "host/win32/win32_failure.h"
#include "host/win32/win32_host.h"
#include "host/win32/win32_window.h"
#include "shell/startup.h"

namespace {

int run_message_loop() {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (qp::take_window_key(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : -1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    qp::prepare_failure_messages();
    try {
        if (qp::HostHooks* hooks = qp::host_hooks()) hooks->program_starting();
        // ShellExecute's "open" may hand the address to handlers that need COM on this thread.
        const HRESULT com =
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        int exit_code;
        {
            qp::Win32Host host;
            exit_code = qp::run_program(host, run_message_loop);
        }
        if (SUCCEEDED(com)) CoUninitialize();
        return exit_code;
    } catch (...) {
        qp::end_after_exception();
    }
}
