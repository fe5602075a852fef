// Memory that runs out, at start or in a click, ends the program through its error box with
// exit code -1; a test build of the program lets its allocations fail on demand.
#include <string>

#include "scenario.h"

namespace qp::e2e {
namespace {

const std::wstring kOutOfMemory = L"内存不足，程序不能继续运行。";
constexpr DWORD kFatalExitCode = static_cast<DWORD>(-1);

TEST(FatalFailure, OutOfMemoryAtStartShowsTheErrorBoxAndEndsTheProgram) {
    Program app;
    ASSERT_TRUE(app.start_failing(L"next", false));
    EXPECT_TRUE(app.close_error_box(kOutOfMemory));
    EXPECT_TRUE(app.ended_with(kFatalExitCode));
}

TEST(FatalFailure, OutOfMemoryInAClickShowsTheErrorBoxAndEndsTheProgram) {
    Program app;
    // Allocations of 256 KB and more fail: a short message is read as always.
    ASSERT_TRUE(app.start_failing(std::to_wstring(256 * 1024), true));
    ASSERT_TRUE(app.click(kMinimizeOption));  // off, so that the window stays to be clicked
    const std::wstring message = L"https://pan.baidu.com/s/1Qp7xYzAbCdEfGh 提取码：a1b2";
    ASSERT_TRUE(clipboard::put(message));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(app.shows(kCodeBox, L"a1b2"));
    // A message of 1 MB needs more.
    ASSERT_TRUE(clipboard::put(message + std::wstring(512 * 1024, L'分')));
    ASSERT_TRUE(app.click(kOpenShare));
    EXPECT_TRUE(app.close_error_box(kOutOfMemory));
    EXPECT_TRUE(app.ended_with(kFatalExitCode));
}

}  // namespace
}  // namespace qp::e2e
