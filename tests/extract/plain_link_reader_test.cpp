// The button "无密码网址": the first web address of the copied text, cut and cleaned.
#include "extract/plain_link_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/headless_fixture.h"
#include "tests/support/program_texts.h"
#include "tests/support/share_cases.h"

namespace qp {
namespace {

using Effects = std::vector<Effect>;

class PlainLinkReader : public HeadlessTest {
  protected:
    // The host keeps recording effects across calls, so callers that read more than once clear
    // them first.
    const Effects& read(const AnsiText& clipboard, bool minimize = false) {
        set_option(kMinimizeOption, minimize);
        copy(clipboard);
        read_plain_link(host);
        return host.effects();
    }
};

class LinkCases : public PlainLinkReader, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkCases, OpensAWebAddressAndShowsIt) {
    const LinkCase& c = GetParam();
    Effects expected;
    // A case with nothing to open still shows its text in the link box.
    if (!c.opened.empty()) expected.push_back(Effect::url_opened(AnsiText::from_bytes(c.opened)));
    expected.push_back(Effect::control_text(kLinkBox, AnsiText::from_bytes(c.shown)));
    EXPECT_EQ(read(AnsiText::from_bytes(c.clipboard)), expected);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(PlainLinkReader, LinkCases, ::testing::ValuesIn(link_cases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlainLinkReader, WithoutAnAddressShowsOnlyTheMessage) {
    const Effects only_the_message{
        Effect::message_shown(cp936_of(texts::kNoAddress), cp936_of(texts::kNoAddressTitle),
                              MessageStyle::information, Window::main),
    };
    // Empty text, an upper-case scheme and text with no address each yield only the message.
    for (const AnsiText& clipboard : {AnsiText(""), AnsiText("HTTP://A.CN/X"), AnsiText("没有")}) {
        host.clear_effects();
        EXPECT_EQ(read(clipboard), only_the_message);
    }
    host.clear_effects();
    // A busy clipboard gives the message even though it holds an address, and the link box keeps
    // its hint.
    host.put_on_clipboard("http://a.cn/x");
    host.set_clipboard_busy(true);
    read_plain_link(host);
    EXPECT_EQ(host.effects(), only_the_message);
    EXPECT_EQ(host.text_of(kLinkBox), cp936_of(texts::kLinkBoxHint));
}

TEST_F(PlainLinkReader, MinimizesAfterOpeningAndBeforeShowing) {
    // The order is fixed: the address opened, then the window minimized, then the box filled.
    EXPECT_EQ(read("http://a.cn/x", /*minimize=*/true),
              (Effects{
                  Effect::url_opened("http://a.cn/x"),
                  Effect::main_minimized(),
                  Effect::control_text(kLinkBox, "http://a.cn/x"),
              }));
}

TEST_F(PlainLinkReader, IgnoresTheOpenAndCopyOptionAndLeavesTheClipboard) {
    // Either setting of the option gives the same effects; the leading "go to " is dropped from
    // the shown text while the clipboard keeps it all.
    for (const bool open_and_copy : {true, false}) {
        set_option(kOpenAndCopy, open_and_copy);
        EXPECT_EQ(read("go to http://a.cn/x"), (Effects{
                                                   Effect::url_opened("http://a.cn/x"),
                                                   Effect::control_text(kLinkBox, "http://a.cn/x"),
                                               }));
        EXPECT_EQ(host.clipboard(), "go to http://a.cn/x");
    }
}

}  // namespace
}  // namespace qp
