/*
 * Defines the fixed texts a backend shows before ending the program, and tells a failed allocation
 * apart from any other exception while one is being handled.
 */
#include "host/core/fatal_exit.h"

#include <new>

namespace qp {

const char* const fatal_error::window_not_open = "程序内部错误：要用的窗口没有打开。";
const char* const fatal_error::no_such_control = "程序内部错误：窗口里没有要用的控件。";
const char* const fatal_error::not_a_check_box = "程序内部错误：要用的控件不是选择框。";
const char* const fatal_error::out_of_memory = "内存不足，程序不能继续运行。";
const char* const fatal_error::unexpected_failure =
    "程序内部错误：出现了意外的错误，程序不能继续运行。";

bool fatal_error::handling_out_of_memory() noexcept {
    try {
        // Rethrows the exception now being handled so its type can be matched; with none active,
        // this calls std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace qp
