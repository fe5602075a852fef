// A click costs time and memory in proportion to the clipboard: both readers on share
// messages whose link is followed by Chinese text, and the primitives they rest on.
#include <benchmark/benchmark.h>

#include <string>

#include "extract/plain_link_reader.h"
#include "extract/protected_share_reader.h"
#include "extract/smart_readers.h"
#include "host/headless/headless_host.h"
#include "tests/bench/memory_meter.h"
#include "text/ideograph_filter.h"
#include "text/text_search.h"
#include "text/text_spaces.h"

namespace qp {
namespace {

constexpr std::int64_t KiB = 1024;
constexpr std::int64_t MiB = 1024 * KiB;

// Chinese text, with the punctuation, spaces and line breaks of a real message.
std::string chinese_text(std::int64_t bytes) {
    const std::string sentence =
        "复制这段内容后打开百度网盘手机App，操作更方便哦。 分享给你的文件\r\n";
    std::string text;
    text.reserve(std::size_t(bytes) + sentence.size());
    while (std::int64_t(text.size()) < bytes) text += sentence;
    return text;
}

AnsiText share_message(std::int64_t bytes) {
    // All three markers occur, so that with the open-and-copy option off every pass acts.
    return AnsiText::from_bytes("链接：https://pan.baidu.com/s/1AbC-dEf_9" + chinese_text(bytes) +
                                " 提取码：x7Kq 密码：x7Kq 访问码：x7Kq");
}

// A list of shares, as resource lists are pasted: each on its drive with its code, the line
// filled with Chinese text up to the size, until the message holds that many shares.
AnsiText share_list_message(std::int64_t bytes, std::int64_t shares) {
    const std::int64_t line_bytes = bytes / shares;
    std::string message;
    message.reserve(std::size_t(bytes) + 256);
    for (std::int64_t i = 0; i < shares; ++i) {
        const std::string line = "资源" + std::to_string(i) + "：https://pan.baidu.com/s/1AbC" +
                                 std::to_string(i) + " 提取码：x7Kq ";
        message += line;
        message += chinese_text(line_bytes - std::int64_t(line.size()));
    }
    return AnsiText::from_bytes(std::move(message));
}

AnsiText plain_link_message(std::int64_t bytes) {
    return AnsiText::from_bytes("请打开 https://www.example.com/a/b " + chinese_text(bytes));
}

// Runs one reader per iteration on a fresh copy of the message, and reports bytes per second
// and the peak heap the click needed, as a multiple of the clipboard's size.
template <typename Reader>
void run_click(benchmark::State& state, const AnsiText& message, bool open_and_copy, Reader read,
               bool smart_reading = false) {
    HeadlessHost host(/*keep_log=*/false);
    host.preset_stored_smart_reading(smart_reading);
    host.open_window(Window::main);
    if (!open_and_copy) {
        host.press(kOpenAndCopy);
    }
    double peak_ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.put_on_clipboard(message);
        host.set_control_text(kMessageBox, "");
        host.set_control_text(kLinkBox, "");
        const std::size_t before = MemoryMeter::live();
        MemoryMeter::reset_peak();
        state.ResumeTiming();

        read(host);

        state.PauseTiming();
        const double ratio = double(MemoryMeter::peak() - before) / double(text_length(message));
        if (ratio > peak_ratio) peak_ratio = ratio;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * text_length(message));
    state.counters["peak_memory_x"] = peak_ratio;
}

void BM_ProtectedShareAllPasses(benchmark::State& state) {
    run_click(state, share_message(state.range(0)), /*open_and_copy=*/false, read_protected_share);
}

void BM_ProtectedShareOpenAndCopy(benchmark::State& state) {
    run_click(state, share_message(state.range(0)), /*open_and_copy=*/true, read_protected_share);
}

void BM_PlainLink(benchmark::State& state) {
    run_click(state, plain_link_message(state.range(0)), /*open_and_copy=*/true, read_plain_link);
}

void BM_SmartShareOpenAndCopy(benchmark::State& state) {
    run_click(state, share_message(state.range(0)), /*open_and_copy=*/true,
              read_protected_share_smartly);
}

// Every share of a long list read, the menu of the first nine offered and the first taken,
// and the share kept among the recent ones.
void BM_SmartShareChooser(benchmark::State& state) {
    const AnsiText message = share_list_message(state.range(0), state.range(1));
    run_click(
        state, message, /*open_and_copy=*/true,
        [](HeadlessHost& host) {
            host.answer_next_menu(0);
            read_protected_share_smartly(host);
        },
        /*smart_reading=*/true);
}

void BM_SmartPlainLink(benchmark::State& state) {
    run_click(state, plain_link_message(state.range(0)), /*open_and_copy=*/true,
              read_plain_link_smartly);
}

template <typename Primitive>
void run_primitive(benchmark::State& state, const AnsiText& text, Primitive primitive) {
    for (auto _ : state) benchmark::DoNotOptimize(primitive(text));
    state.SetBytesProcessed(state.iterations() * text_length(text));
}

void BM_TextFind(benchmark::State& state) {
    run_primitive(state, share_message(state.range(0)),
                  [](const AnsiText& text) { return text_find(text, "访问码"); });
}

void BM_TextReplace(benchmark::State& state) {
    run_primitive(state, share_message(state.range(0)),
                  [](const AnsiText& text) { return text_replace(text, "\r\n"); });
}

void BM_TextRemoveSpaces(benchmark::State& state) {
    run_primitive(state, share_message(state.range(0)), text_remove_spaces);
}

void BM_RemoveIdeographs(benchmark::State& state) {
    run_primitive(state, share_message(state.range(0)), remove_ideographs);
}

void message_sizes(benchmark::internal::Benchmark* b) {
    b->Arg(4 * KiB)->Arg(256 * KiB)->Arg(4 * MiB)->Arg(16 * MiB)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ProtectedShareAllPasses)->Apply(message_sizes);
BENCHMARK(BM_ProtectedShareOpenAndCopy)->Apply(message_sizes);
BENCHMARK(BM_PlainLink)->Apply(message_sizes);
BENCHMARK(BM_SmartShareOpenAndCopy)->Apply(message_sizes);
BENCHMARK(BM_SmartShareChooser)
    ->Args({256 * KiB, 1000})
    ->Args({16 * MiB, 100000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmartPlainLink)->Apply(message_sizes);
BENCHMARK(BM_TextFind)->Arg(256 * KiB)->Arg(16 * MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextReplace)->Arg(256 * KiB)->Arg(16 * MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextRemoveSpaces)->Arg(256 * KiB)->Arg(16 * MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveIdeographs)->Arg(256 * KiB)->Arg(16 * MiB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qp

BENCHMARK_MAIN();
