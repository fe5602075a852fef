#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "host/headless/headless_host.h"
#include "shell/click_bindings.h"
#include "tests/support/text_support.h"

namespace qp {

// How GoogleTest prints an effect in a failure message.
void PrintTo(const Effect& effect, std::ostream* out);

// The main window open in its start state, with an empty log; clicks go through the control
// as a person's would and then run the bound command.
class HeadlessTest : public ::testing::Test {
  protected:
    HeadlessTest() {
        host.open_window(Window::main);
        host.clear_effects();
    }

    void copy(const AnsiText& text) { host.put_on_clipboard(text); }

    void click(const ControlRef& control) {
        if (host.press(control)) run_click_command(host, control.name.bytes());
    }

    // Sets a check box to a mark by clicking it when it shows the other one.
    void set_option(const ControlRef& check_box, bool on) {
        if (host.mark_of(check_box) != on) click(check_box);
        host.clear_effects();
    }

    HeadlessHost host;
};

}  // namespace qp
