// ./bench windows: the real Windows program under Wine, a real click on the real window with
// the real clipboard, for both readers, both settings of "打开并复制提取码" and clipboards of
// 64 KB to 4 MB. Beside each click, in the same run, the floor that the default reading
// cannot go below here: reading the clipboard once and writing the content into 编辑框4 once;
// and a second floor of the writes that the click itself must make. Each click follows one on
// another message; a click on the same message again is timed apart. The program is the timed
// build, which logs how long each host operation of a click took. Each time runs until the
// program has painted the boxes again, so that painting them counts.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "controls.h"
#include "desktop.h"
#include "program.h"
#include "wide_text.h"

namespace qp::e2e {
namespace {

constexpr int kRepetitions = 5;
// Where a click's time went, as the timed build logs it: what each group of the host's steps
// took, in milliseconds.
enum Column { click, clipboard_read, clipboard_write, box_write, box_read, conversion, opening };
constexpr const char* kColumnSteps[][3] = {
    {"click"},
    {"clipboard_get_text"},
    {"clipboard_set_text"},
    {"set_control_text", "set_control_text(>64KB)"},
    {"get_control_text"},
    {"to_windows_text", "from_windows_text"},
    {"open_url"},
};

std::wstring chinese_text(std::size_t characters) {
    const std::wstring sentence =
        L"复制这段内容后打开百度网盘手机App，操作更方便哦。 分享给你的文件\r\n";
    std::wstring text;
    while (text.size() < characters) text += sentence;
    return text;
}

// A clipboard of about `bytes` bytes in code page 936, where a Chinese character takes two. The
// two variants differ in link and code, so that a click on one after the other shows new texts.
std::wstring share_message(std::size_t bytes, int variant) {
    const std::wstring code = variant ? L"y3Mp" : L"x7Kq";
    return L"链接：https://pan.baidu.com/s/1AbC-dEf_" + std::to_wstring(variant) +
           chinese_text(bytes * 2 / 3) + L" 提取码：" + code + L" 密码：" + code + L" 访问码：" +
           code;
}

std::wstring plain_link_message(std::size_t bytes, int variant) {
    return L"请打开 https://www.example.com/a/" + std::to_wstring(variant) + L" " +
           chinese_text(bytes * 2 / 3);
}

double milliseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Per click of the log ("qp-timing click <start> <end> | <step> <count> <ms> | ..."), the
// milliseconds of each column.
std::vector<std::vector<double>> timing_records(const std::wstring& log) {
    std::ifstream in(log.c_str());
    std::vector<std::vector<double>> records;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("qp-timing click ", 0) != 0) continue;
        std::vector<double> record(std::size(kColumnSteps), 0.0);
        for (std::size_t bar = line.find(" | "); bar != std::string::npos;
             bar = line.find(" | ", bar + 3)) {
            std::istringstream fields(line.substr(bar + 3));
            std::string step;
            int count = 0;
            double ms = 0;
            if (!(fields >> step >> count >> ms)) continue;
            for (std::size_t c = 0; c < std::size(kColumnSteps); ++c) {
                for (const char* name : kColumnSteps[c]) {
                    if (name && step == name) record[c] += ms;
                }
            }
        }
        records.push_back(record);
    }
    return records;
}

BOOL CALLBACK note_unpainted(HWND window, LPARAM unpainted) {
    if (GetUpdateRect(window, nullptr, FALSE)) *reinterpret_cast<bool*>(unpainted) = true;
    return TRUE;
}

// Waits until the program has painted what it had to paint. WaitForInputIdle cannot tell: Wine
// sets a process's idle event at its first idle moment and never resets it, so it returns at
// once ever after, and a paint left behind a click went unmeasured.
void wait_until_painted(Program& app) {
    const HWND main = app.main_window();
    for (;;) {
        bool unpainted = GetUpdateRect(main, nullptr, FALSE) != 0;
        EnumChildWindows(main, note_unpainted, reinterpret_cast<LPARAM>(&unpainted));
        if (!unpainted) break;
        Sleep(1);
    }
    // The paint that took the last update region may still run: a message sent now is answered
    // only once the program is back in its message loop.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 600000, &ignored);
}

// A click on the control, returning once the program has handled it: a message posted behind
// the click takes effect only after it. Unlike the suite's click, it waits as long as a click on
// a large clipboard takes.
bool click_and_wait(Program& app, const Control& control) {
    constexpr UINT kTimeoutMs = 600000;
    HWND box = app.find(kLinkBox);
    DWORD_PTR current = 0;
    if (!SendMessageTimeoutW(box, EM_GETIMESTATUS, EMSIS_COMPOSITIONSTRING, 0, SMTO_NORMAL,
                             kTimeoutMs, &current)) {
        return false;
    }
    const DWORD_PTR token = (current & 0xFFFF) == 0x7FFF ? 1 : (current & 0xFFFF) + 1;
    PostMessageW(app.find(control), BM_CLICK, 0, 0);
    PostMessageW(box, EM_SETIMESTATUS, EMSIS_COMPOSITIONSTRING, static_cast<LPARAM>(token));
    for (;;) {
        DWORD_PTR now = 0;
        if (!SendMessageTimeoutW(box, EM_GETIMESTATUS, EMSIS_COMPOSITIONSTRING, 0, SMTO_NORMAL,
                                 kTimeoutMs, &now)) {
            return false;
        }
        if (now == token) break;
        Sleep(1);
    }
    wait_until_painted(app);
    return true;
}

bool check(const testing::AssertionResult& result) {
    if (!result) std::fprintf(stderr, "bench: %s\n", result.message());
    return static_cast<bool>(result);
}

std::wstring box_text(Program& app, const Control& control) {
    HWND box = app.find(control);
    DWORD_PTR length = 0;
    SendMessageTimeoutW(box, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 600000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_NORMAL, 600000, &copied);
    text.resize(copied);
    return text;
}

struct BoxWrite {
    Control box;
    std::wstring text;
};

// Milliseconds that the box takes to replace its whole text by the text itself: a paste of it
// from the clipboard, or, for a text with a line break, at which a paste would stop,
// EM_REPLACESEL. Painting is left to the caller. -1 when the text cannot be put there.
double replace_text(Program& app, const BoxWrite& write) {
    const bool pasted = write.text.find(L'\n') == std::wstring::npos;
    if (pasted && !check(clipboard::put(write.text))) return -1;
    wait_until_painted(app);
    HWND box = app.find(write.box);
    const auto start = std::chrono::steady_clock::now();
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(box, EM_SETSEL, 0, -1, SMTO_NORMAL, 600000, &ignored);
    if (pasted) {
        SendMessageTimeoutW(box, WM_PASTE, 0, 0, SMTO_NORMAL, 600000, &ignored);
    } else {
        SendMessageTimeoutW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(write.text.c_str()),
                            SMTO_NORMAL, 600000, &ignored);
    }
    return milliseconds_since(start);
}

// The writes in their order, each as the box itself replaces its text, and the painting of each
// box's last text: milliseconds, or -1. A text that a later write replaces is painted untimed
// before the next write, since a click never paints it.
double write_and_paint(Program& app, const std::vector<BoxWrite>& writes) {
    double total = 0;
    for (auto write = writes.begin(); write != writes.end(); ++write) {
        const double ms = replace_text(app, *write);
        if (ms < 0) return -1;
        total += ms;
        const bool replaced = std::any_of(write + 1, writes.end(), [&](const BoxWrite& later) {
            return later.box.id == write->box.id;
        });
        if (replaced) continue;
        const auto start = std::chrono::steady_clock::now();
        wait_until_painted(app);
        total += milliseconds_since(start);
        if (box_text(app, write->box) != write->text) {
            std::fprintf(stderr, "bench: a box did not take the whole text\n");
            return -1;
        }
    }
    return total;
}

std::wstring without_line_breaks(const std::wstring& message) {
    std::wstring content;
    for (std::size_t p = 0; p < message.size(); ++p) {
        if (message.compare(p, 2, L"\r\n") == 0) {
            ++p;
        } else {
            content.push_back(message[p]);
        }
    }
    return content;
}

std::vector<BoxWrite> floor_writes(const std::wstring& content) {
    return {{kMessageBox, content}};
}

std::vector<BoxWrite> writes_of(Program& app, const Control& button, bool open_and_copy,
                                const std::wstring& content) {
    if (button.id == Control(kOpenLink).id) return {{kLinkBox, box_text(app, kLinkBox)}};
    if (open_and_copy) {
        return {{kMessageBox, box_text(app, kMessageBox)},
                {kCodeBox, box_text(app, kCodeBox)},
                {kShareLinkBox, box_text(app, kShareLinkBox)}};
    }
    return {{kMessageBox, content},
            {kCodeBox, box_text(app, kCodeBox)},
            {kMessageBox, box_text(app, kMessageBox)}};
}

struct Case {
    const char* reader;
    bool open_and_copy;
    Control button;
    std::wstring (*message)(std::size_t, int);
};

}  // namespace
}  // namespace qp::e2e

int main() {
    using namespace qp;
    using namespace qp::e2e;
    const std::wstring log = path_from_environment(L"QP_TEST_TIMINGS_LOG");
    const Case cases[] = {
        {u8"\"有密码网盘\", \"打开并复制提取码\" on", true, kOpenShare, share_message},
        {u8"\"有密码网盘\", \"打开并复制提取码\" off", false, kOpenShare, share_message},
        {u8"\"无密码网址\", \"打开并复制提取码\" on", true, kOpenLink, plain_link_message},
        {u8"\"无密码网址\", \"打开并复制提取码\" off", false, kOpenLink, plain_link_message},
    };
    const std::size_t sizes[] = {64 * 1024, 256 * 1024, 1024 * 1024, 4 * 1024 * 1024};
    std::printf(
        u8"| click | clipboard | click ms | floor ms | click / floor | floor of the click's "
        u8"writes ms | click / that floor | the same message again ms | clipboard reads | "
        u8"clipboard writes | box writes | read-back of 编辑框4 | of these, conversions | "
        "logic and the rest |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Case& c : cases) {
        Program app;
        if (!check(app.start())) return 1;
        if (!check(app.click(kMinimizeOption))) return 1;  // off: the window stays to be clicked
        if (!c.open_and_copy && !check(app.click(kOpenAndCopy))) return 1;
        // Milliseconds from the click until the program has handled it and painted, or -1.
        auto timed_click = [&](const std::wstring& message) {
            if (!check(clipboard::put(message))) return -1.0;
            wait_until_painted(app);
            const auto start = std::chrono::steady_clock::now();
            if (!click_and_wait(app, c.button)) {
                std::fprintf(stderr, "bench: the program does not answer a click\n");
                return -1.0;
            }
            return milliseconds_since(start);
        };
        for (const std::size_t size : sizes) {
            // Each click follows one on the other message, as a new share message would; the
            // first, untimed, gives the texts of the floors' writes.
            const std::wstring messages[] = {c.message(size, 0), c.message(size, 1)};
            if (timed_click(messages[1]) < 0) return 1;
            const std::wstring content = without_line_breaks(messages[1]);
            const std::vector<BoxWrite> floor = floor_writes(content);
            const std::vector<BoxWrite> writes = writes_of(app, c.button, c.open_and_copy, content);
            // Each click is timed beside its floors, so that the load of the moment cancels out
            // of the ratios.
            std::vector<double> clicks, floors, writes_floors, to_floor, to_writes;
            const std::size_t logged_before = timing_records(log).size();
            for (int i = 0; i < kRepetitions; ++i) {
                clicks.push_back(timed_click(messages[i % 2]));
                floors.push_back(write_and_paint(app, floor));
                writes_floors.push_back(write_and_paint(app, writes));
                if (clicks.back() < 0 || floors.back() < 0 || writes_floors.back() < 0) return 1;
                to_floor.push_back(clicks.back() / floors.back());
                to_writes.push_back(clicks.back() / writes_floors.back());
            }
            const auto records = timing_records(log);
            auto column = [&](Column which) {
                std::vector<double> values;
                for (std::size_t r = logged_before; r < records.size(); ++r) {
                    values.push_back(records[r][which]);
                }
                return values.empty() ? 0.0 : median(values);
            };
            // One message again and again: from the second click on the boxes show its texts.
            std::vector<double> again;
            for (int i = 0; i < kRepetitions + 1; ++i) {
                again.push_back(timed_click(messages[0]));
                if (again.back() < 0) return 1;
            }
            again.erase(again.begin());
            const double host = column(clipboard_read) + column(clipboard_write) +
                                column(box_write) + column(box_read) + column(opening);
            std::printf(
                "| %s | %zu KB | %.1f | %.1f | %.2f | %.1f | %.2f | %.1f | %.1f | %.1f | %.1f | "
                "%.1f | %.1f | %.1f |\n",
                c.reader, size / 1024, median(clicks), median(floors), median(to_floor),
                median(writes_floors), median(to_writes), median(again), column(clipboard_read),
                column(clipboard_write), column(box_write), column(box_read), column(conversion),
                column(click) - host);
            std::fflush(stdout);
        }
    }
    return 0;
}
