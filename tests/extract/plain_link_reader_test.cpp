// The button "无密码网址": the first web address of the copied text, cut and cleaned.
#include "extract/plain_link_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/headless_fixture.h"
#include "tests/support/program_texts.h"

namespace qp {
namespace {

using Effects = std::vector<Effect>;

class PlainLinkReader : public HeadlessTest {
  protected:
    const Effects& read(const AnsiText& clipboard, bool minimize = false) {
        set_option("选择框2", minimize);
        copy(clipboard);
        read_plain_link(host);
        return host.effects();
    }
};

struct LinkCase {
    const char* what;
    AnsiText clipboard;
    AnsiText address;  // opened and shown in 编辑框3

    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.what; }
};

class LinkCases : public PlainLinkReader, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkCases, OpensAndShowsTheAddress) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(read(c.clipboard), (Effects{
                                     Effect::url_opened(c.address),
                                     Effect::control_text("编辑框3", c.address),
                                 }));
}

INSTANTIATE_TEST_SUITE_P(
    PlainLinkReader, LinkCases,
    ::testing::Values(
        LinkCase{"a note in full-width brackets is cut off",
                 "https://www.example.com/a/b（官方网站）", "https://www.example.com/a/b"},
        LinkCase{"Chinese words around the address: their ideographs go, the space stays",
                 "请打开 https://www.example.com/a 然后下载", "https://www.example.com/a "},
        LinkCase{"a text that begins with the address is used whole", "http://a.cn/x y",
                 "http://a.cn/x y"},
        LinkCase{"spaces at the ends are trimmed, full-width ones too", "see　 http://a.cn/x 　",
                 "http://a.cn/x"},
        LinkCase{"a line break after the address stays", "http://a.cn/x\r\n", "http://a.cn/x\r\n"},
        LinkCase{"the full-width bracket is cut before the ASCII one", "http://a.cn/x(1)（2）",
                 "http://a.cn/x"},
        LinkCase{"an ASCII bracket inside the path cuts it", "http://a.cn/wiki/A_(b)",
                 "http://a.cn/wiki/A_"},
        LinkCase{"full-width punctuation is no ideograph", "http://a.cn/x，网址",
                 "http://a.cn/x，"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) {
        return "case_" + std::to_string(info.index);
    });

TEST_F(PlainLinkReader, WithoutAnAddressShowsOnlyTheMessage) {
    const Effects only_the_message{
        Effect::message_shown(texts::kNoAddress, texts::kNoAddressTitle, 64,
                              host.get_window_handle()),
    };
    for (const AnsiText& clipboard : {AnsiText(""), AnsiText("HTTP://A.CN/X"), AnsiText("没有")}) {
        host.clear_effects();
        EXPECT_EQ(read(clipboard), only_the_message);
    }
    host.clear_effects();
    host.put_on_clipboard("http://a.cn/x");
    host.set_clipboard_busy(true);
    read_plain_link(host);
    EXPECT_EQ(host.effects(), only_the_message);
    EXPECT_EQ(host.text_of("编辑框3"), texts::kLinkBoxHint);
}

TEST_F(PlainLinkReader, MinimizesAfterOpeningAndBeforeShowing) {
    EXPECT_EQ(read("http://a.cn/x", /*minimize=*/true),
              (Effects{
                  Effect::url_opened("http://a.cn/x"),
                  Effect::main_minimized(),
                  Effect::control_text("编辑框3", "http://a.cn/x"),
              }));
}

TEST_F(PlainLinkReader, IgnoresTheOpenAndCopyOptionAndLeavesTheClipboard) {
    for (const bool open_and_copy : {true, false}) {
        set_option("选择框8", open_and_copy);
        EXPECT_EQ(read("go to http://a.cn/x"), (Effects{
                                                   Effect::url_opened("http://a.cn/x"),
                                                   Effect::control_text("编辑框3", "http://a.cn/x"),
                                               }));
        EXPECT_EQ(host.clipboard(), "go to http://a.cn/x");
    }
}

TEST_F(PlainLinkReader, ShowsButDoesNotOpenATextThatIsNoWebAddress) {
    EXPECT_EQ(read("httpd.exe 启动"), (Effects{Effect::control_text("编辑框3", "httpd.exe ")}));
}

}  // namespace
}  // namespace qp
