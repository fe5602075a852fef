// The program's literals are written as characters but must be code-page-936 bytes.
#include <gtest/gtest.h>

#include "tests/support/text_support.h"

namespace qp {
namespace {

struct LiteralCase {
    AnsiText literal;
    AnsiText bytes;
};

TEST(Literals, CompileToCodePage936Bytes) {
    const LiteralCase cases[] = {
        {"提取码", hex("CC E1 C8 A1 C2 EB")},
        {"：", hex("A3 BA")},
        {"（", hex("A3 A8")},
        {"　", hex("A1 A1")},
        {"http", hex("68 74 74 70")},
        {"\r\n", hex("0D 0A")},
    };
    for (const LiteralCase& c : cases) EXPECT_EQ(c.literal, c.bytes);
}

}  // namespace
}  // namespace qp
