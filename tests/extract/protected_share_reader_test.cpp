// The button "有密码网盘": three passes over the clipboard, and the order of their effects.
#include "extract/protected_share_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/headless_fixture.h"
#include "tests/support/program_texts.h"
#include "tests/support/share_cases.h"

namespace qp {
namespace {

using Effects = std::vector<Effect>;

// Runs `read_protected_share` on a headless host and compares the full, ordered list of effects it
// records: writes to the message, code and share-link boxes, the opened URL, minimizing the main
// window and clipboard writes. Each read goes through the fixture helper, which sets both options
// before putting the text on the clipboard and then calls the reader. The reader makes up to three
// passes, and later passes read what the earlier ones left on the clipboard or in the boxes. So
// the tests pin down the result of each pass, which effects come before which, and the cases where
// nothing may be written.
const AnsiText kLink = "https://pan.baidu.com/s/1AbC-dEf_9";
const AnsiText kCode = "x7Kq";

// `HeadlessTest` provides the host, `set_option` and `copy`. Effects pile up on the host across
// calls, so a test that reads twice clears them in between.
class ProtectedShareReader : public HeadlessTest {
  protected:
    // Runs the reader on a clipboard text with the open-and-copy and minimize options set.
    const Effects& read(const AnsiText& clipboard, bool open_and_copy = true,
                        bool minimize = false) {
        // The options are set before the clipboard is filled and the reader runs, so each pass
        // sees them already in force.
        set_option(kOpenAndCopy, open_and_copy);
        set_option(kMinimizeOption, minimize);
        copy(clipboard);
        read_protected_share(host);
        // This returns the host's whole effect list, so it holds everything recorded since the
        // last `clear_effects`, not only this read.
        return host.effects();
    }
};

TEST_F(ProtectedShareReader, OpensTheLinkAndCopiesTheCodeOfAShareMessage) {
    const AnsiText message =
        "链接：https://pan.baidu.com/s/1AbC-dEf_9 提取码：x7Kq\r\n复制这段内容后打开百度网盘手机App";
    // This is the expected box text: the clipboard message with its CR LF removed, so "x7Kq" runs
    // straight into the next line's text.
    const AnsiText content =
        "链接：https://pan.baidu.com/s/1AbC-dEf_9 提取码：x7Kq复制这段内容后打开百度网盘手机App";
    // The three boxes are filled before anything is opened. The link is opened before the code
    // replaces the message on the clipboard.
    EXPECT_EQ(read(message), (Effects{
                                 Effect::control_text(kMessageBox, content),
                                 Effect::control_text(kCodeBox, kCode),
                                 Effect::control_text(kShareLinkBox, kLink),
                                 Effect::url_opened(kLink),
                                 Effect::clipboard_written(kCode),
                             }));
    EXPECT_EQ(host.clipboard(), kCode);
    // With the minimize option off, opening the link must not minimize the main window.
    EXPECT_FALSE(host.is_minimized(Window::main));
}

TEST_F(ProtectedShareReader, AccessCodeInBracketsAfterTheLink) {
    // The code and link are cut at the full-width brackets. Since the message has no line break,
    // the message box gets it unchanged.
    const AnsiText message = "https://pan.baidu.com/s/1AbC-dEf_9（访问码：x7Kq）";
    EXPECT_EQ(read(message), (Effects{
                                 Effect::control_text(kMessageBox, message),
                                 Effect::control_text(kCodeBox, kCode),
                                 Effect::control_text(kShareLinkBox, kLink),
                                 Effect::url_opened(kLink),
                                 Effect::clipboard_written(kCode),
                             }));
}

// The address is on no known drive, so the reader acts on any http address followed by a marker.
// Minimizing is expected exactly between opening the link and writing the code.
TEST_F(ProtectedShareReader, MinimizesAfterOpeningAndBeforeCopying) {
    read("http://a.cn/s/1 提取码：abcd", /*open_and_copy=*/true, /*minimize=*/true);
    EXPECT_EQ(host.effects(), (Effects{
                                  Effect::control_text(kMessageBox, "http://a.cn/s/1 提取码：abcd"),
                                  Effect::control_text(kCodeBox, "abcd"),
                                  Effect::control_text(kShareLinkBox, "http://a.cn/s/1"),
                                  Effect::url_opened("http://a.cn/s/1"),
                                  Effect::main_minimized(),
                                  Effect::clipboard_written("abcd"),
                              }));
}

TEST_F(ProtectedShareReader, EmptyOrBusyClipboardShowsOnlyTheMessage) {
    // Expected only effect: a plain message box whose texts are the program texts converted to
    // code page 936, with the main window as parent. No box is written.
    const Effects only_the_message{
        Effect::message_shown(cp936_of(texts::kEmptyClipboard),
                              cp936_of(texts::kEmptyClipboardTitle), MessageStyle::plain,
                              Window::main),
    };
    EXPECT_EQ(read(""), only_the_message);

    // The effects of the empty read are cleared, so the busy case is compared on its own.
    host.clear_effects();
    host.put_on_clipboard("http://a.cn/s/1 提取码：abcd");
    // The clipboard holds a valid message, but a busy clipboard must give the same message as an
    // empty one and leave the message box as it was ("").
    host.set_clipboard_busy(true);
    read_protected_share(host);
    EXPECT_EQ(host.effects(), only_the_message);
    EXPECT_EQ(host.text_of(kMessageBox), "");
}

TEST_F(ProtectedShareReader, TextWithoutAnyMarkerChangesNothing) {
    // The text has an address but no recognized marker ("code" is not one), so the reader records
    // nothing at all, not even the message box.
    EXPECT_EQ(read("http://a.cn/s/1 code abcd"), Effects{});
}

// Combines the fixture with the cases from `share_cases()`. Each case gives clipboard, content,
// link and code as raw bytes, plus whether a URL is opened.
class ReaderCases : public ProtectedShareReader, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ReaderCases, Boxes) {
    const ShareCase& c = GetParam();
    const AnsiText link = AnsiText::from_bytes(c.link);
    const AnsiText code = AnsiText::from_bytes(c.code);
    // The link box is seeded so that a case without a link can prove the box is left untouched.
    host.set_control_text(kShareLinkBox, "earlier");
    read(AnsiText::from_bytes(c.clipboard));
    EXPECT_EQ(host.text_of(kMessageBox), AnsiText::from_bytes(c.content));
    EXPECT_EQ(host.text_of(kShareLinkBox), link.empty() ? AnsiText("earlier") : link);
    EXPECT_EQ(host.text_of(kCodeBox), code);
    // Even an empty code is expected to end up on the clipboard, replacing the message.
    EXPECT_EQ(host.clipboard(), code);
    // Only the `url_opened` effects are kept, so the check says nothing about the order of the
    // other effects. Exactly one is expected when the case says opened, none otherwise.
    Effects opened;
    for (const Effect& e : host.effects()) {
        if (e.kind == Effect::Kind::url_opened) opened.push_back(e);
    }
    EXPECT_EQ(opened, c.opened ? Effects{Effect::url_opened(link)} : Effects{});
}

// Instances are named by each case's `name` field, so the names must be valid and unique test
// names.
INSTANTIATE_TEST_SUITE_P(ProtectedShareReader, ReaderCases, ::testing::ValuesIn(share_cases()),
                         [](const auto& info) { return info.param.name; });

// With open-and-copy off, nothing replaces the clipboard, so every pass reads the same message.
// What remains is what the last pass wrote: spaces dropped in the message box, and the code after
// 密码 ("wxyz") rather than the one after 提取码.
TEST_F(ProtectedShareReader, WithTheOptionOffEveryPassActsOnTheSameMessage) {
    host.set_control_text(kShareLinkBox, "earlier");
    const AnsiText message = "http://a.cn/s/1 提取码：abcd 密码：wxyz";
    read(message, /*open_and_copy=*/false);
    EXPECT_EQ(host.text_of(kMessageBox), "http://a.cn/s/1提取码：abcd密码：wxyz");
    EXPECT_EQ(host.text_of(kCodeBox), "wxyz");
    EXPECT_EQ(host.text_of(kShareLinkBox), "earlier");
    EXPECT_EQ(host.clipboard(), message);
    for (const Effect& e : host.effects()) {
        EXPECT_NE(e.kind, Effect::Kind::url_opened);
        EXPECT_NE(e.kind, Effect::Kind::clipboard_written);
    }
}

TEST_F(ProtectedShareReader, ACopiedCodeReadingPasswordFeedsTheSecondPass) {
    // The code itself reads as the marker 密码. Once it is copied, the next pass finds that marker
    // with no code after it. That pass writes only the message box, an empty code box and an empty
    // clipboard; it opens nothing and leaves the link box alone.
    read("http://a.cn/s/1 提取码：密码");
    EXPECT_EQ(host.effects(), (Effects{
                                  Effect::control_text(kMessageBox, "http://a.cn/s/1 提取码：密码"),
                                  Effect::control_text(kCodeBox, "密码"),
                                  Effect::control_text(kShareLinkBox, "http://a.cn/s/1"),
                                  Effect::url_opened("http://a.cn/s/1"),
                                  Effect::clipboard_written("密码"),
                                  // the second pass reads the code it was given
                                  Effect::control_text(kMessageBox, "密码"),
                                  Effect::control_text(kCodeBox, ""),
                                  Effect::clipboard_written(""),
                              }));
}

// This test uses its own host instead of the fixture's, so it opens the main window and fills the
// clipboard itself.
TEST_F(ProtectedShareReader, TheCodeIsCutFromWhatTheContentBoxShows) {
    // A box that rewrites what it is given stands in for any difference between the two.
    class EditingHost : public HeadlessHost {
      public:
        AnsiText get_control_text(const ControlRef& control) override {
            const AnsiText shown = HeadlessHost::get_control_text(control);
            // Only the message box is rewritten on read-back. The reader therefore gets "wxyz"
            // where the clipboard held "abcd", so the expected code shows it is cut from the box
            // text.
            return control.name == AnsiText(kMessageBox) ? AnsiText("提取码：wxyz") : shown;
        }
    } editing;
    editing.open_window(Window::main);
    editing.put_on_clipboard("http://a.cn/s/1 提取码：abcd");
    read_protected_share(editing);
    EXPECT_EQ(editing.text_of(kCodeBox), "wxyz");
    EXPECT_EQ(editing.clipboard(), "wxyz");
}

}  // namespace
}  // namespace qp
