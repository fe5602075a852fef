// The button "有密码网盘": three passes over the clipboard, and the order of their effects.
#include "extract/protected_share_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/headless_fixture.h"

namespace qp {
namespace {

using Effects = std::vector<Effect>;

const AnsiText kLink = "https://pan.baidu.com/s/1AbC-dEf_9";
const AnsiText kCode = "x7Kq";

class ProtectedShareReader : public HeadlessTest {
  protected:
    // Runs the reader on a clipboard text with the open-and-copy and minimize options set.
    const Effects& read(const AnsiText& clipboard, bool open_and_copy = true,
                        bool minimize = false) {
        set_option("选择框8", open_and_copy);
        set_option("选择框2", minimize);
        copy(clipboard);
        read_protected_share(host);
        return host.effects();
    }
};

TEST_F(ProtectedShareReader, OpensTheLinkAndCopiesTheCodeOfAShareMessage) {
    const AnsiText message =
        "链接：https://pan.baidu.com/s/1AbC-dEf_9 提取码：x7Kq\r\n复制这段内容后打开百度网盘手机App";
    const AnsiText content =
        "链接：https://pan.baidu.com/s/1AbC-dEf_9 提取码：x7Kq复制这段内容后打开百度网盘手机App";
    EXPECT_EQ(read(message), (Effects{
                                 Effect::control_text("编辑框4", content),
                                 Effect::control_text("编辑框6", kCode),
                                 Effect::control_text("编辑框5", kLink),
                                 Effect::url_opened(kLink),
                                 Effect::clipboard_written(kCode),
                             }));
    EXPECT_EQ(host.clipboard(), kCode);
    EXPECT_FALSE(host.is_minimized(Window::main));
}

TEST_F(ProtectedShareReader, AccessCodeInBracketsAfterTheLink) {
    const AnsiText message = "https://pan.baidu.com/s/1AbC-dEf_9（访问码：x7Kq）";
    EXPECT_EQ(read(message), (Effects{
                                 Effect::control_text("编辑框4", message),
                                 Effect::control_text("编辑框6", kCode),
                                 Effect::control_text("编辑框5", kLink),
                                 Effect::url_opened(kLink),
                                 Effect::clipboard_written(kCode),
                             }));
}

TEST_F(ProtectedShareReader, MinimizesAfterOpeningAndBeforeCopying) {
    read("http://a.cn/s/1 提取码：abcd", /*open_and_copy=*/true, /*minimize=*/true);
    EXPECT_EQ(host.effects(), (Effects{
                                  Effect::control_text("编辑框4", "http://a.cn/s/1 提取码：abcd"),
                                  Effect::control_text("编辑框6", "abcd"),
                                  Effect::control_text("编辑框5", "http://a.cn/s/1"),
                                  Effect::url_opened("http://a.cn/s/1"),
                                  Effect::main_minimized(),
                                  Effect::clipboard_written("abcd"),
                              }));
}

TEST_F(ProtectedShareReader, EmptyOrBusyClipboardShowsOnlyTheMessage) {
    const Effects only_the_message{
        Effect::message_shown("剪辑板是空的", "空的哦", 0, host.get_window_handle()),
    };
    EXPECT_EQ(read(""), only_the_message);

    host.clear_effects();
    host.put_on_clipboard("http://a.cn/s/1 提取码：abcd");
    host.set_clipboard_busy(true);
    read_protected_share(host);
    EXPECT_EQ(host.effects(), only_the_message);
    EXPECT_EQ(host.text_of("编辑框4"), "");
}

TEST_F(ProtectedShareReader, TextWithoutAnyMarkerChangesNothing) {
    EXPECT_EQ(read("http://a.cn/s/1 code abcd"), Effects{});
}

// The boxes after one click, with 选择框8 on unless a case says otherwise.
struct ReaderCase {
    const char* what;
    AnsiText clipboard;
    AnsiText content;  // 编辑框4
    AnsiText link;     // 编辑框5, or "" when nothing is opened
    AnsiText code;     // 编辑框6, and the clipboard

    friend void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.what; }
};

class ReaderCases : public ProtectedShareReader,
                    public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderCases, Boxes) {
    const ReaderCase& c = GetParam();
    host.set_control_text("编辑框5", "earlier");
    read(c.clipboard);
    EXPECT_EQ(host.text_of("编辑框4"), c.content);
    EXPECT_EQ(host.text_of("编辑框6"), c.code);
    EXPECT_EQ(host.clipboard(), c.code);
    Effects opened;
    for (const Effect& e : host.effects()) {
        if (e.kind == Effect::Kind::url_opened) opened.push_back(e);
    }
    if (c.link.empty()) {
        EXPECT_EQ(opened, Effects{});
        EXPECT_EQ(host.text_of("编辑框5"), "earlier");
    } else {
        EXPECT_EQ(opened, Effects{Effect::url_opened(c.link)});
        EXPECT_EQ(host.text_of("编辑框5"), c.link);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ProtectedShareReader, ReaderCases,
    ::testing::Values(
        ReaderCase{"the first pass keeps the content's spaces", "http://a.cn/s/1 提取码：abcd",
                   "http://a.cn/s/1 提取码：abcd", "http://a.cn/s/1", "abcd"},
        ReaderCase{"later passes remove the content's spaces", "http://a.cn/s/1 密码 ：abcd",
                   "http://a.cn/s/1密码：abcd", "http://a.cn/s/1", "abcd"},
        ReaderCase{"a lone CR or LF stays", "http://a.cn/s/1\r提取码\n:abcd",
                   "http://a.cn/s/1\r提取码\n:abcd", "http://a.cn/s/1\r", "\nabc"},
        ReaderCase{"spaces around the colon go first, then the colon",
                   "http://a.cn/s/1 提取码 : abcd", "http://a.cn/s/1 提取码 : abcd",
                   "http://a.cn/s/1", "abcd"},
        ReaderCase{"a colon in the third byte", "http://a.cn/s/1 提取码ab:cdef",
                   "http://a.cn/s/1 提取码ab:cdef", "http://a.cn/s/1", "abcd"},
        ReaderCase{"a colon from the fifth byte stays beyond the cut",
                   "http://a.cn/s/1 提取码abcd:e", "http://a.cn/s/1 提取码abcd:e",
                   "http://a.cn/s/1", "abcd"},
        ReaderCase{"only the first full-width colon goes", "http://a.cn/s/1 提取码：：abcd",
                   "http://a.cn/s/1 提取码：：abcd", "http://a.cn/s/1", "：ab"},
        ReaderCase{"a Chinese code keeps two characters", "http://a.cn/s/1 提取码：一二三",
                   "http://a.cn/s/1 提取码：一二三", "http://a.cn/s/1", "一二"},
        ReaderCase{"a character across the fourth byte keeps its first byte",
                   "http://a.cn/s/1 提取码：abc一", "http://a.cn/s/1 提取码：abc一",
                   "http://a.cn/s/1", hex("61 62 63 D2")},
        ReaderCase{"a capital scheme gives no link", "HTTPS://a.cn/s/1 提取码：abcd",
                   "HTTPS://a.cn/s/1 提取码：abcd", "", "abcd"},
        ReaderCase{"a marker only before the link gives no link", "提取码：abcd http://a.cn/s/1",
                   "提取码：abcd http://a.cn/s/1", "", "abcd"},
        ReaderCase{"link and code may use different markers",
                   "提取码见下 http://a.cn/s/1 提取码：abcd",
                   "提取码见下 http://a.cn/s/1 提取码：abcd", "http://a.cn/s/1", "见下"},
        ReaderCase{"a marker at the end gives an empty code", "http://a.cn/s/1 提取码",
                   "http://a.cn/s/1 提取码", "http://a.cn/s/1", ""},
        ReaderCase{"ideographs glued to the link go, punctuation stays",
                   "http://a.cn/s/1百度网盘，分享 提取码：abcd",
                   "http://a.cn/s/1百度网盘，分享 提取码：abcd", "http://a.cn/s/1，", "abcd"},
        ReaderCase{"the third pass drops the first of each bracket",
                   "http://a.cn/s/（1(2（3(4访问码：abcd", "http://a.cn/s/（1(2（3(4访问码：abcd",
                   "http://a.cn/s/12（3(4", "abcd"},
        ReaderCase{"the first pass keeps brackets", "http://a.cn/s/（1(2 提取码：abcd",
                   "http://a.cn/s/（1(2 提取码：abcd", "http://a.cn/s/（1(2", "abcd"}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) {
        return "case_" + std::to_string(info.index);
    });

TEST_F(ProtectedShareReader, WithTheOptionOffEveryPassActsOnTheSameMessage) {
    host.set_control_text("编辑框5", "earlier");
    const AnsiText message = "http://a.cn/s/1 提取码：abcd 密码：wxyz";
    read(message, /*open_and_copy=*/false);
    EXPECT_EQ(host.text_of("编辑框4"), "http://a.cn/s/1提取码：abcd密码：wxyz");
    EXPECT_EQ(host.text_of("编辑框6"), "wxyz");
    EXPECT_EQ(host.text_of("编辑框5"), "earlier");
    EXPECT_EQ(host.clipboard(), message);
    for (const Effect& e : host.effects()) {
        EXPECT_NE(e.kind, Effect::Kind::url_opened);
        EXPECT_NE(e.kind, Effect::Kind::clipboard_written);
    }
}

TEST_F(ProtectedShareReader, ACopiedCodeReadingPasswordFeedsTheSecondPass) {
    read("http://a.cn/s/1 提取码：密码");
    EXPECT_EQ(host.effects(), (Effects{
                                  Effect::control_text("编辑框4", "http://a.cn/s/1 提取码：密码"),
                                  Effect::control_text("编辑框6", "密码"),
                                  Effect::control_text("编辑框5", "http://a.cn/s/1"),
                                  Effect::url_opened("http://a.cn/s/1"),
                                  Effect::clipboard_written("密码"),
                                  // the second pass reads the code it was given
                                  Effect::control_text("编辑框4", "密码"),
                                  Effect::control_text("编辑框6", ""),
                                  Effect::clipboard_written(""),
                              }));
}

TEST_F(ProtectedShareReader, TheCodeIsCutFromWhatTheContentBoxShows) {
    // A box that rewrites what it is given stands in for any difference between the two.
    class EditingHost : public HeadlessHost {
      public:
        AnsiText get_control_text(const ControlRef& control) override {
            const AnsiText shown = HeadlessHost::get_control_text(control);
            return control.name == AnsiText("编辑框4") ? AnsiText("提取码：wxyz") : shown;
        }
    } editing;
    editing.open_window(Window::main);
    editing.put_on_clipboard("http://a.cn/s/1 提取码：abcd");
    read_protected_share(editing);
    EXPECT_EQ(editing.text_of("编辑框6"), "wxyz");
    EXPECT_EQ(editing.clipboard(), "wxyz");
}

TEST_F(ProtectedShareReader, ATextThatIsNoWebAddressIsNotOpened) {
    read("httpd.exe 提取码：abcd");
    EXPECT_EQ(host.text_of("编辑框5"), "httpd.exe");
    EXPECT_EQ(host.clipboard(), "abcd");
    for (const Effect& e : host.effects()) EXPECT_NE(e.kind, Effect::Kind::url_opened);
}

}  // namespace
}  // namespace qp
