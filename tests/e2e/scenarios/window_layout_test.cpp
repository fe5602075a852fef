// What the eye sees: every control of both windows where the table of the windows puts it, with
// its parent, font, kind, caption, start state and stacking, read from the running program (the
// Tab order is walked in main_window_test.cpp). The numbers are typed here from the table, never
// taken from the program's own.
#include <map>
#include <vector>

#include "fonts.h"
#include "scenario.h"
#include "wide_text.h"

namespace qp::e2e {
namespace {

enum class Kind { kCheckBox, kButton, kEdit, kReadOnlyEdit, kGroupBox, kLabel };

struct Golden {
    Control control;
    Kind kind;
    int left, top, width, height;  // in the window's client area
    std::wstring caption;
    int font_height;
    int font_weight;
    bool checked;  // check boxes only
    bool shown;
};

constexpr int kNormal = 400;
constexpr int kBold = 700;

// The main window's twenty controls, in the order of its control list.
const std::vector<Golden> kMainWindow = {
    {kMinimizeOption, Kind::kCheckBox, 104, 8, 160, 18, L"打开网址后自动最小化", 13, kNormal, true,
     true},
    {kTopmostFront, Kind::kCheckBox, 8, 8, 79, 18, L"窗口置顶", 13, kNormal, true, true},
    {kTopmostBack, Kind::kCheckBox, 9, 7, 79, 18, L"窗口置顶", 13, kNormal, true, true},
    {kLinkHelp, Kind::kButton, 592, 48, 32, 30, L" ？", 17, kBold, false, true},
    {kShareHelp, Kind::kButton, 592, 149, 32, 30, L" ？", 17, kBold, false, true},
    {kClearLink, Kind::kButton, 504, 48, 80, 30, L"清除", 16, kNormal, false, true},
    {kOpenLink, Kind::kButton, 16, 47, 105, 30, L"无密码网址", 16, kNormal, false, true},
    {kLinkBox, Kind::kReadOnlyEdit, 16, 84, 408, 25, texts::kLinkBoxHint, 13, kNormal, false, true},
    {kLinkGroup, Kind::kGroupBox, 8, 32, 624, 88, L"无密码网址", 16, kNormal, false, true},
    {kShareGroup, Kind::kGroupBox, 8, 128, 624, 128, L"百度网盘、天翼网盘、蓝奏云", 16, kNormal,
     false, true},
    {kCodeLabel, Kind::kLabel, 499, 225, 40, 20, L"密码：", 12, kNormal, false, true},
    {kOpenAndCopy, Kind::kCheckBox, 137, 150, 151, 28, L"打开并复制提取码", 16, kNormal, true,
     true},
    {kClearShare, Kind::kButton, 504, 149, 72, 30, L"清空", 16, kNormal, false, true},
    {kContentBox, Kind::kEdit, 83, 193, 528, 25, L"", 13, kNormal, false, true},
    {kOpenShare, Kind::kButton, 16, 150, 103, 28, L"有密码网盘", 16, kNormal, false, true},
    {kShareLinkBox, Kind::kEdit, 83, 222, 408, 25, L"", 13, kNormal, false, true},
    {kCodeBox, Kind::kEdit, 541, 223, 62, 25, L"", 16, kNormal, false, true},
    {kSecondUse, Kind::kButton, 304, 149, 192, 31, L"第二次用，打开、复制", 16, kNormal, false,
     false},
    {kContentLabel, Kind::kLabel, 19, 195, 64, 20, L"全部内容：", 12, kNormal, false, true},
    {kLinkLabel, Kind::kLabel, 45, 224, 41, 20, L"链接：", 12, kNormal, false, true},
};

std::wstring class_of(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The differences between the control as made and its row, or an empty text.
std::string differences(const Program& app, HWND window, HWND parent, const Golden& row) {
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
        differ("font face", quoted(L"微软雅黑"), quoted(font.lfFaceName));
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
    const bool in_tab_order = row.kind != Kind::kGroupBox && row.kind != Kind::kLabel;
    differ("in the Tab order", in_tab_order ? "yes" : "no", style & WS_TABSTOP ? "yes" : "no");
    differ("a child window", "yes", style & WS_CHILD ? "yes" : "no");

    differ("caption", quoted(row.caption), quoted(app.text_of(window)));
    differ("shown", row.shown ? "yes" : "no", IsWindowVisible(window) ? "yes" : "no");
    differ("enabled", "yes", IsWindowEnabled(window) ? "yes" : "no");
    if (row.kind == Kind::kCheckBox) {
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

class WindowLayout : public Scenario {
  protected:
    HWND parent_of(const Golden& row) const {
        return row.control.parent_id ? GetDlgItem(app.main_window(), row.control.parent_id)
                                     : app.main_window();
    }
};

TEST_F(WindowLayout, MainWindowHasTheControlsOfItsTable) {
    EXPECT_EQ(window_style_differences(app.main_window()), "");
    EXPECT_EQ(app.text_of(app.main_window()), L"Quorvel-Pellamor-版本1.2");
    EXPECT_TRUE(app.centred(app.main_window(), 696, 302));
    for (const Golden& row : kMainWindow) {
        HWND window = app.find(row.control);
        ASSERT_TRUE(window) << describe(row.control) << " is missing";
        EXPECT_EQ(differences(app, window, parent_of(row), row), "") << describe(row.control);
    }
}

TEST_F(WindowLayout, EarlierControlsOfAParentLieAboveLaterOnes) {
    std::map<HWND, std::vector<HWND>> expected;
    for (const Golden& row : kMainWindow) expected[parent_of(row)].push_back(app.find(row.control));
    ASSERT_EQ(expected.size(), 3u);  // the window and its two group boxes
    for (const auto& [parent, children] : expected) {
        EXPECT_EQ(stacked_children(parent), children)
            << "the stack of " << utf8(app.text_of(parent));
    }
}

TEST_F(WindowLayout, HelpWindowHasItsOneLabel) {
    ASSERT_TRUE(app.click(kShareHelp));
    ASSERT_TRUE(app.help_window_shows(texts::kShareUsage));
    HWND help = app.help_window();
    ASSERT_TRUE(help);
    EXPECT_EQ(window_style_differences(help), "");
    EXPECT_EQ(GetWindow(help, GW_OWNER), app.main_window());
    HWND label = GetDlgItem(help, kHelpLabel.id);
    ASSERT_TRUE(label);
    EXPECT_EQ(stacked_children(help), std::vector<HWND>{label});
    const Golden row{kHelpLabel,         Kind::kLabel, 24,      16,    312, 128,
                     texts::kShareUsage, 16,           kNormal, false, true};
    EXPECT_EQ(differences(app, label, help, row), "");
}

}  // namespace
}  // namespace qp::e2e
