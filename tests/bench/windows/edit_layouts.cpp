// ./bench windows layouts: what each step of a write into the program's own edit boxes costs
// under Wine, in the program's main window made from its plan, with the texts of a 4 MB click.
// Wine's edit control lays the whole line out for each caret position, selection and paint; a
// text of many scripts is more than its layout takes (255 runs), so no layout is kept and each
// step costs one pass over the whole text. The steps show what a click cannot avoid.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "host/win32/win32_window.h"
#include "shell/window_plan.h"

namespace qp {
namespace {

class NoEvents final : public WindowEvents {
  public:
    void control_clicked(Window, std::size_t) override {}
    void window_closed(Window, NativeHandle) override {}
    std::vector<ExtrasMenuItem> extras_menu() override { return {}; }
    void extras_chosen(const ExtrasCommand&) override {}
};

// The content and the address that a click on 4 MB of the benchmark's message shows.
std::wstring repeated(std::wstring text, const std::wstring& sentence, std::size_t characters) {
    while (text.size() < characters) text += sentence;
    return text;
}

template <typename Step>
void time_step(const char* what, Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("| %s | %.0f |\n", what, ms);
    std::fflush(stdout);
}

// The box is found by its name in code page 936; what is printed is UTF-8.
void measure(const char* printed, const char* box_name, HWND window, const std::wstring& text) {
    const WindowPlan& plan = window_plan(Window::main);
    const HWND box = control_of(window, static_cast<std::size_t>(plan.find(box_name)));
    std::printf("\n%s, %zu UTF-16 units:\n\n| step | ms |\n|---|---|\n", printed, text.size());
    // Written and painted once beforehand, so that no step pays for a first use.
    SetWindowTextW(box, text.c_str());
    UpdateWindow(box);
    time_step("EM_POSFROMCHAR of the last character (one layout)",
              [&] { SendMessageW(box, EM_POSFROMCHAR, text.size() - 1, 0); });
    time_step("WM_SETTEXT of the same text over it", [&] { SetWindowTextW(box, text.c_str()); });
    time_step("its paint", [&] { UpdateWindow(box); });
    time_step("WM_SETTEXT of the empty text over it", [&] { SetWindowTextW(box, L""); });
    time_step("WM_SETTEXT into the empty box", [&] { SetWindowTextW(box, text.c_str()); });
    time_step("its paint", [&] { UpdateWindow(box); });
    time_step("EM_SETSEL of all of it", [&] { SendMessageW(box, EM_SETSEL, 0, -1); });
    time_step("EM_REPLACESEL of the same text over the selection", [&] {
        SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    });
    time_step("its paint", [&] { UpdateWindow(box); });
}

}  // namespace
}  // namespace qp

int wmain() {
    using namespace qp;
    NoEvents events;
    const HWND window = make_window(window_plan(Window::main), nullptr, events);
    if (!window) return 1;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    const std::wstring sentence =
        L"复制这段内容后打开百度网盘手机App，操作更方便哦。 分享给你的文件";
    const std::size_t characters = 4 * 1024 * 1024 * 2 / 3;
    measure(u8"编辑框4, the content of a share message", kMessageBox, window,
            repeated(L"链接：https://pan.baidu.com/s/1AbC-dEf_0", sentence, characters));
    // The address keeps, of each sentence, what is no ideograph.
    measure(u8"编辑框3, the address of a plain link", kLinkBox, window,
            repeated(L"https://www.example.com/a/0 ", L"App，。 \r\n", characters * 8 / 34));
    DestroyWindow(window);
    return 0;
}
