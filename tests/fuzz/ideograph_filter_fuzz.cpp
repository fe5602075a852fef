// Ideograph removal on any bytes: the one pass that the readers use removes exactly what
// collecting, splitting and stripping item by item removes, and leaves no ideograph behind.
#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "text/ideograph_filter.h"

namespace qp::fuzz {
namespace {

// Stripping item by item costs ideographs times length, so longer inputs only slow the run.
constexpr std::size_t kMaxLength = 1024;

bool is_ideograph(unsigned char first, unsigned char second) {
    return first >= 0xB0 && first <= 0xF7 && second >= 0xA1 && second <= 0xFE;
}

void check_collect(const AnsiText& text, const AnsiText& ideographs) {
    const std::string_view bytes = ideographs.bytes();
    QP_FUZZ_CHECK(zero_free(ideographs));
    QP_FUZZ_CHECK(bytes.size() % 2 == 0 && bytes.size() <= text.bytes().size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        QP_FUZZ_CHECK(is_ideograph(static_cast<unsigned char>(bytes[i]),
                                   static_cast<unsigned char>(bytes[i + 1])));
    }
}

void check_split(const AnsiText& text) {
    TextList characters;
    characters.append("stale");  // the list is emptied first
    split_characters(text, characters);
    std::string joined;
    for (std::int32_t k = 1; k <= characters.size(); ++k) {
        const std::string_view item = characters.at(k).bytes();
        QP_FUZZ_CHECK(item.size() == 1 || item.size() == 2);
        if (item.size() == 2) {
            QP_FUZZ_CHECK(static_cast<unsigned char>(item[0]) >= 0x81 || item == "\r\n");
        }
        joined.append(item);
    }
    QP_FUZZ_CHECK(joined == text.bytes());
}

}  // namespace
}  // namespace qp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qp;
    using namespace qp::fuzz;
    const AnsiText text = AnsiText::from_bytes(
        std::string_view(reinterpret_cast<const char*>(data), std::min(size, kMaxLength)));

    const AnsiText ideographs = collect_ideographs(text);
    check_collect(text, ideographs);
    check_split(text);
    check_split(ideographs);

    TextList characters;
    split_characters(ideographs, characters);
    const AnsiText stripped = strip_characters(text, characters);
    const AnsiText removed = remove_ideographs(text);
    QP_FUZZ_CHECK(zero_free(removed));
    QP_FUZZ_CHECK(removed == stripped);
    QP_FUZZ_CHECK(collect_ideographs(removed).empty());
    QP_FUZZ_CHECK(remove_ideographs(removed) == removed);
    return 0;
}
