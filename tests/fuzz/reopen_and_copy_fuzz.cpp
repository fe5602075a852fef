// A click on "第二次用，打开、复制" whatever the user typed into the link and code boxes, under
// every combination of 选择框8 and 选择框2. The input is the link box's text, a zero byte, and
// the code box's text.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/headless_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp;
    using namespace qp::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const AnsiText link = AnsiText::from_bytes(input.substr(0, split));
    const AnsiText code = AnsiText::from_bytes(input.substr(std::min(split + 1, input.size())));
    for (const Options options : kEveryOptionCombination) {
        Session session(options);
        session.put_on_clipboard("copied earlier");
        session.type_into(kShareLinkBox, link);
        session.type_into(kCodeBox, code);
        check_reopen_and_copy(session);
        QP_FUZZ_CHECK(!session.is_minimized(Window::main));
    }
    return 0;
}
