// What the eye sees: every control of both windows where the table of the windows puts it, with
// its parent, font, kind, caption, start state and stacking, and the windows' icons, read from
// the running program (the Tab order is walked in main_window_test.cpp), against the table typed
// in tests/golden.
#include <map>
#include <string>
#include <vector>

#include "fonts.h"
#include "icons.h"
#include "scenario.h"
#include "tests/golden/window_table.h"
#include "wide_text.h"

namespace qp::e2e {
namespace {

using golden::Kind;

// The driver's handle on each control of the main window.
const Control kDriverControls[] = {
    kMinimizeOption, kTopmostFront, kTopmostBack, kLinkGroup,    kShareGroup,
    kLinkHelp,       kShareHelp,    kClearLink,   kOpenLink,     kLinkBox,
    kCodeLabel,      kOpenAndCopy,  kClearShare,  kMessageBox,   kOpenShare,
    kShareLinkBox,   kCodeBox,      kSecondUse,   kMessageLabel, kShareLinkLabel,
};

const Control* driver_control(const char* name) {
    for (const Control& control : kDriverControls) {
        if (utf8(from_cp936(control.name)) == name) return &control;
    }
    return nullptr;
}

// The differences between the control as made and its row, or an empty text.
std::string differences(const Program& app, HWND window, HWND parent, const golden::Control& row) {
    std::string out;
    auto differ = [&](const std::string& what, const std::string& expected,
                      const std::string& seen) {
        if (expected != seen) out += "\n  " + what + ": expected " + expected + ", saw " + seen;
    };
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetAncestor(window, GA_ROOT), reinterpret_cast<POINT*>(&place), 2);
    auto rectangle = [](int left, int top, int width, int height) {
        return std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(width) +
               " x " + std::to_string(height);
    };
    differ("place in the window", rectangle(row.left, row.top, row.width, row.height),
           rectangle(place.left, place.top, place.right - place.left, place.bottom - place.top));
    auto named = [&](HWND w) { return w ? quoted(app.text_of(w)) : std::string("none"); };
    differ("parent", named(parent), named(GetParent(window)));

    if (const std::optional<LOGFONTW> found = font_of(window); !found) {
        out += "\n  font: none can be read";
    } else {
        const LOGFONTW& font = *found;
        differ("font face", quoted(from_utf8(golden::kFontFace)), quoted(font.lfFaceName));
        differ("font height", std::to_string(-row.font_height), std::to_string(font.lfHeight));
        differ("font weight", std::to_string(row.font_weight), std::to_string(font.lfWeight));
        differ("italic, underline, strike-out", "0 0 0",
               std::to_string(font.lfItalic) + " " + std::to_string(font.lfUnderline) + " " +
                   std::to_string(font.lfStrikeOut));
    }

    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    const std::wstring class_name = class_of(window);
    std::string kind = "other (class " + utf8(class_name) + ")";
    const bool button = _wcsicmp(class_name.c_str(), L"Button") == 0;
    const bool edit = _wcsicmp(class_name.c_str(), L"Edit") == 0;
    if (button && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX) kind = "check box";
    if (button && (style & BS_TYPEMASK) == BS_PUSHBUTTON) kind = "push button";
    if (button && (style & BS_TYPEMASK) == BS_GROUPBOX) kind = "group box";
    if (edit && (extended & WS_EX_CLIENTEDGE) && (style & ES_AUTOHSCROLL) &&
        !(style & (ES_MULTILINE | ES_PASSWORD))) {
        kind = style & ES_READONLY ? "read-only edit box" : "edit box";
    }
    if (!button && !edit && (extended & WS_EX_TRANSPARENT)) kind = "transparent label";
    const char* const kinds[] = {"check box",          "push button", "edit box",
                                 "read-only edit box", "group box",   "transparent label"};
    differ("kind", kinds[static_cast<int>(row.kind)], kind);
    const bool in_tab_order = row.kind != Kind::group_box && row.kind != Kind::label;
    differ("in the Tab order", in_tab_order ? "yes" : "no", style & WS_TABSTOP ? "yes" : "no");
    differ("a child window", "yes", style & WS_CHILD ? "yes" : "no");

    differ("caption", quoted(from_utf8(row.caption)), quoted(app.text_of(window)));
    differ("shown", row.shown ? "yes" : "no", IsWindowVisible(window) ? "yes" : "no");
    differ("enabled", "yes", IsWindowEnabled(window) ? "yes" : "no");
    if (row.kind == Kind::check_box) {
        const LRESULT mark = SendMessageW(window, BM_GETCHECK, 0, 0);
        differ("mark", row.checked ? "on" : "off", mark == BST_CHECKED ? "on" : "off");
    }
    return out;
}

// The children of the window, from the top of the stack down.
std::vector<HWND> stacked_children(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::string window_style_differences(HWND window) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    std::string out;
    auto has = [&](DWORD bits, bool expected, const char* what) {
        if (((style & bits) == bits) != expected)
            out += std::string("\n  ") + what + (expected ? ": missing" : ": present");
    };
    has(WS_CAPTION, true, "title bar");
    has(WS_SYSMENU, true, "system menu");
    has(WS_MINIMIZEBOX, true, "minimize button");
    has(WS_MAXIMIZEBOX, false, "maximize button");
    has(WS_THICKFRAME, false, "sizing frame");
    return out;
}

// The sizes of a window's small and big icons, as "W x H, W x H".
std::string icon_sizes(const WindowIcons& icons) {
    auto size = [](const WindowIcon& icon) {
        return std::to_string(icon.size.cx) + " x " + std::to_string(icon.size.cy);
    };
    return size(icons.small_icon) + ", " + size(icons.big_icon);
}

// What Wine 8 gives for SM_CXSMICON and SM_CXICON (and their heights) at each scale.
constexpr char kIconsAt96Dpi[] = "16 x 16, 32 x 32";
constexpr char kIconsAt144Dpi[] = "24 x 24, 48 x 48";

class WindowLayout : public Scenario {
  protected:
    HWND find(const char* name) const {
        const Control* control = driver_control(name);
        return control ? app.find(*control) : nullptr;
    }
    HWND parent_of(const golden::Control& row) const {
        return row.parent ? find(row.parent) : app.main_window();
    }

    // Opens the help window with its button: the window and its label, both there.
    void open_help(HWND* help, HWND* label) {
        ASSERT_TRUE(app.click(kShareHelp));
        ASSERT_TRUE(app.help_window_shows(from_utf8(golden::kHelpLabel.caption)));
        *help = app.help_window();
        ASSERT_TRUE(*help);
        *label = GetDlgItem(*help, kHelpLabel.id);
        ASSERT_TRUE(*label);
    }

    // The window's icons, which must have these sizes.
    static WindowIcons icons_sized(HWND window, const char* sizes) {
        const std::optional<WindowIcons> icons = icons_of(window);
        EXPECT_TRUE(icons) << "the probe did not answer";
        if (!icons) return {};
        EXPECT_EQ(icon_sizes(*icons), sizes);
        return *icons;
    }
};

TEST_F(WindowLayout, MainWindowHasTheControlsOfItsTable) {
    EXPECT_EQ(window_style_differences(app.main_window()), "");
    EXPECT_EQ(app.text_of(app.main_window()), from_utf8(golden::kMainTitle));
    EXPECT_TRUE(app.centred(app.main_window(), golden::kMainWidth, golden::kMainHeight));
    for (const golden::Control& row : golden::kMainWindowControls) {
        HWND window = find(row.name);
        ASSERT_TRUE(window) << row.name << " is missing";
        EXPECT_EQ(differences(app, window, parent_of(row), row), "") << row.name;
    }
    icons_sized(app.main_window(), kIconsAt96Dpi);
}

TEST_F(WindowLayout, EarlierControlsOfAParentLieAboveLaterOnes) {
    std::map<HWND, std::vector<HWND>> expected;
    for (const golden::Control& row : golden::kMainWindowControls) {
        expected[parent_of(row)].push_back(find(row.name));
    }
    ASSERT_EQ(expected.size(), 3u);  // the window and its two group boxes
    for (const auto& [parent, children] : expected) {
        EXPECT_EQ(stacked_children(parent), children)
            << "the stack of " << utf8(app.text_of(parent));
    }
}

TEST_F(WindowLayout, HelpWindowHasItsOneLabel) {
    HWND help = nullptr;
    HWND label = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_help(&help, &label));
    EXPECT_EQ(window_style_differences(help), "");
    EXPECT_TRUE(app.centred(help, golden::kHelpWidth, golden::kHelpHeight));
    EXPECT_EQ(GetWindow(help, GW_OWNER), app.main_window());
    EXPECT_EQ(stacked_children(help), std::vector<HWND>{label});
    EXPECT_EQ(differences(app, label, help, golden::kHelpLabel), "");
    icons_sized(help, kIconsAt96Dpi);
}

// At a scale of 150%: run where the display is at 144 DPI, as tests/e2e/run-e2e does in the
// prefix e2e-144. Elsewhere they skip themselves, and a skip fails that run of run-e2e.
golden::Control at_144_dpi(golden::Control row, const golden::At144Dpi& scaled) {
    row.left = scaled.left;
    row.top = scaled.top;
    row.width = scaled.width;
    row.height = scaled.height;
    row.font_height = scaled.font_height;
    return row;
}

std::string outer_place(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
           std::to_string(place.right - place.left) + " x " +
           std::to_string(place.bottom - place.top);
}

class WindowLayoutAt144Dpi : public WindowLayout {
  protected:
    void SetUp() override {
        const HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (dpi != 144) GTEST_SKIP() << "the display is at " << dpi << " DPI, not 144";
        WindowLayout::SetUp();
    }

    // Every control of the main window as its table has it, at 96 DPI or at 144.
    void expect_main_window_controls(bool scaled) const {
        ASSERT_EQ(golden::kMainWindowAt144Dpi.size(), golden::kMainWindowControls.size());
        for (std::size_t i = 0; i < golden::kMainWindowControls.size(); ++i) {
            const golden::Control& row = golden::kMainWindowControls[i];
            ASSERT_STREQ(row.name, golden::kMainWindowAt144Dpi[i].name);
            HWND window = find(row.name);
            ASSERT_TRUE(window) << row.name << " is missing";
            const golden::Control expected =
                scaled ? at_144_dpi(row, golden::kMainWindowAt144Dpi[i]) : row;
            EXPECT_EQ(differences(app, window, parent_of(row), expected), "") << row.name;
        }
    }

    // The icons of the scale that the window left are destroyed, not just replaced.
    static void expect_destroyed(HWND window, const WindowIcons& old) {
        for (const WindowIcon& icon : {old.small_icon, old.big_icon}) {
            ASSERT_TRUE(icon.handle);
            EXPECT_FALSE(is_icon_in_process_of(window, icon.handle)) << "an old icon is left";
        }
    }
};

TEST_F(WindowLayoutAt144Dpi, MainWindowIsHalfAsLargeAgain) {
    EXPECT_TRUE(
        app.centred(app.main_window(), golden::kMainWidthAt144Dpi, golden::kMainHeightAt144Dpi));
    expect_main_window_controls(true);
    EXPECT_TRUE(save_screenshot(app.main_window(), L"main-window-144dpi"));
}

TEST_F(WindowLayoutAt144Dpi, HelpWindowIsHalfAsLargeAgain) {
    HWND help = nullptr;
    HWND label = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_help(&help, &label));
    EXPECT_TRUE(app.centred(help, golden::kHelpWidthAt144Dpi, golden::kHelpHeightAt144Dpi));
    EXPECT_EQ(
        differences(app, label, help, at_144_dpi(golden::kHelpLabel, golden::kHelpLabelAt144Dpi)),
        "");
    EXPECT_TRUE(save_screenshot(help, L"help-window-144dpi"));
}

// Moved to a screen at 100% and back, as Windows tells a window with WM_DPICHANGED: the window
// takes the place it is given, its controls their table's places and fonts at each scale, its
// icons that scale's sizes, and the fonts and icons of the other scale are deleted.
TEST_F(WindowLayoutAt144Dpi, OnAScreenOfAnotherScaleTheWindowTakesItsTableAtThatScale) {
    HWND main = app.main_window();
    RECT start{};
    GetWindowRect(main, &start);
    std::vector<HFONT> fonts_at_144_dpi;
    for (const golden::Control& row : golden::kMainWindowControls) {
        fonts_at_144_dpi.push_back(font_handle_of(find(row.name)));
        ASSERT_TRUE(fonts_at_144_dpi.back()) << row.name;
    }
    const WindowIcons icons_at_144_dpi = icons_sized(main, kIconsAt144Dpi);
    const RECT at_96_dpi{start.left + 10, start.top + 20, start.left + 10 + golden::kMainWidth,
                         start.top + 20 + golden::kMainHeight};
    ASSERT_TRUE(send_dpi_change(main, 96, at_96_dpi));
    EXPECT_EQ(outer_place(main), std::to_string(start.left + 10) + ", " +
                                     std::to_string(start.top + 20) + ", 696 x 302");
    expect_main_window_controls(false);
    for (const HFONT font : fonts_at_144_dpi) {
        EXPECT_FALSE(is_font_in_process_of(main, font)) << "a font of 144 DPI is left";
    }
    const WindowIcons icons_at_96_dpi = icons_sized(main, kIconsAt96Dpi);
    expect_destroyed(main, icons_at_144_dpi);

    ASSERT_TRUE(send_dpi_change(main, 144, start));
    EXPECT_EQ(outer_place(main),
              std::to_string(start.left) + ", " + std::to_string(start.top) + ", 1044 x 453");
    expect_main_window_controls(true);
    icons_sized(main, kIconsAt144Dpi);
    expect_destroyed(main, icons_at_96_dpi);
}

// The help window, moved to a screen at 100% the same way, re-places its label and takes its
// icons at that scale.
TEST_F(WindowLayoutAt144Dpi, TheHelpWindowTooTakesItsTableAtAnotherScale) {
    HWND help = nullptr;
    HWND label = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_help(&help, &label));
    const WindowIcons icons_at_144_dpi = icons_sized(help, kIconsAt144Dpi);
    RECT start{};
    GetWindowRect(help, &start);
    const RECT at_96_dpi{start.left, start.top, start.left + golden::kHelpWidth,
                         start.top + golden::kHelpHeight};
    ASSERT_TRUE(send_dpi_change(help, 96, at_96_dpi));
    EXPECT_EQ(outer_place(help), std::to_string(start.left) + ", " + std::to_string(start.top) +
                                     ", " + std::to_string(golden::kHelpWidth) + " x " +
                                     std::to_string(golden::kHelpHeight));
    EXPECT_EQ(differences(app, label, help, golden::kHelpLabel), "");
    icons_sized(help, kIconsAt96Dpi);
    expect_destroyed(help, icons_at_144_dpi);
}

}  // namespace
}  // namespace qp::e2e
