/*
 * Describes the program's two windows as constant tables of control rows, each built on its first
 * call and returned by reference to every backend. Small makers fill only the columns that each
 * kind of control uses, leaving the rest at ControlLayout's defaults. window_layout picks a table
 * by window, and takes_tab_stop says which kinds Tab visits. Row order is also the stacking order
 * among siblings, which decides that the front topmost box covers the back one.
 */
#include "shell/window_layout.h"

#include "platform/program_identity.h"

namespace qp {
namespace {

// Weights on the usual font scale; kNormal equals ControlLayout's default weight.
constexpr int kNormal = 400;
constexpr int kBold = 700;

// One maker per kind keeps the tables below to the columns that differ between controls.

ControlLayout control(int id, const char* name, ControlKind kind, const char* parent, Place place,
                      const char* caption, int font_height) {
    // The first columns of the row; the rest keep their defaults.
    return {id, name, kind, parent, place, caption, font_height};
}

// Every check box starts checked. So the minimize and topmost options open switched on, and
// because kOpenAndCopy starts checked, kSecondUse starts hidden to match.
ControlLayout check_box(int id, const char* name, const char* parent, Place place,
                        const char* caption, int font_height, bool white_background = false) {
    ControlLayout layout =
        control(id, name, ControlKind::check_box, parent, place, caption, font_height);
    layout.checked = true;
    layout.white_background = white_background;
    return layout;
}

// Button captions are always centred. Weight and visibility default to normal and shown, so only
// the bold help buttons and the hidden second-use button pass them.
ControlLayout button(int id, const char* name, const char* parent, Place place, const char* caption,
                     int font_height, int font_weight = kNormal, bool visible = true) {
    ControlLayout layout =
        control(id, name, ControlKind::button, parent, place, caption, font_height);
    layout.font_weight = font_weight;
    layout.visible = visible;
    layout.align = TextAlign::center;
    return layout;
}

// For an edit box the caption column carries its starting text, as with the link box's hint.
ControlLayout edit_box(int id, const char* name, const char* parent, Place place, const char* text,
                       int font_height, bool read_only = false) {
    ControlLayout layout =
        control(id, name, ControlKind::edit_box, parent, place, text, font_height);
    layout.read_only = read_only;
    return layout;
}

// Group boxes always sit on the window itself, so groups cannot nest; their captions are centred.
ControlLayout group_box(int id, const char* name, Place place, const char* caption,
                        int font_height) {
    ControlLayout layout =
        control(id, name, ControlKind::group_box, nullptr, place, caption, font_height);
    layout.align = TextAlign::center;
    return layout;
}

// Labels take their alignment from the caller; only the help text wraps.
ControlLayout label(int id, const char* name, const char* parent, Place place, const char* caption,
                    int font_height, TextAlign align, bool wraps = false) {
    ControlLayout layout =
        control(id, name, ControlKind::label, parent, place, caption, font_height);
    layout.align = align;
    layout.wraps = wraps;
    return layout;
}

}  // namespace

const char* const kControlFontFace = "微软雅黑";

// Built once and kept for the program's life, so backends and window_plan all see the same rows.
// always_on_top matches the two topmost boxes, which start checked. The boxes share a caption and
// are one pixel apart. A child's place is relative to its group: the code box, at top 95 in the
// share group at top 128, sits at 223 in the window.
const WindowLayout& main_window_layout() {
    static const WindowLayout layout{
        Window::main,
        QP_PROGRAM_NAME "-版本" QP_VERSION_SHOWN,
        696,
        302,
        /*always_on_top=*/true,
        {
            check_box(1001, kMinimizeOption, nullptr, {104, 8, 160, 18}, "打开网址后自动最小化",
                      13),
            check_box(1002, kTopmostFront, nullptr, {8, 8, 79, 18}, "窗口置顶", 13),
            check_box(1003, kTopmostBack, nullptr, {9, 7, 79, 18}, "窗口置顶", 13),
            button(1004, kLinkHelp, kLinkGroup, {584, 16, 32, 30}, " ？", 17, kBold),
            button(1005, kShareHelp, kShareGroup, {584, 21, 32, 30}, " ？", 17, kBold),
            button(1006, kClearLink, kLinkGroup, {496, 16, 80, 30}, "清除", 16),
            button(1007, kOpenLink, kLinkGroup, {8, 15, 105, 30}, "无密码网址", 16),
            edit_box(1008, kLinkBox, kLinkGroup, {8, 52, 408, 25},
                     "剪辑版需要有网址，无须输入直接点上面\"无密码网址\"按钮", 13,
                     /*read_only=*/true),
            group_box(1009, kLinkGroup, {8, 32, 624, 88}, "无密码网址", 16),
            group_box(1010, kShareGroup, {8, 128, 624, 128}, "百度网盘、天翼网盘、蓝奏云", 16),
            label(1011, kCodeLabel, kShareGroup, {491, 97, 40, 20}, "密码：", 12, TextAlign::right),
            check_box(1012, kOpenAndCopy, kShareGroup, {129, 22, 151, 28}, "打开并复制提取码", 16,
                      /*white_background=*/true),
            button(1013, kClearShare, kShareGroup, {496, 21, 72, 30}, "清空", 16),
            edit_box(1014, kMessageBox, kShareGroup, {75, 65, 528, 25}, "", 13),
            button(1015, kOpenShare, kShareGroup, {8, 22, 103, 28}, "有密码网盘", 16),
            edit_box(1016, kShareLinkBox, kShareGroup, {75, 94, 408, 25}, "", 13),
            edit_box(1017, kCodeBox, kShareGroup, {533, 95, 62, 25}, "", 16),
            button(1018, kSecondUse, kShareGroup, {296, 21, 192, 31}, "第二次用，打开、复制", 16,
                   kNormal, /*visible=*/false),
            label(1019, kMessageLabel, kShareGroup, {11, 67, 64, 20}, "全部内容：", 12,
                  TextAlign::right),
            label(1020, kShareLinkLabel, kShareGroup, {37, 96, 41, 20}, "链接：", 12,
                  TextAlign::center),
        },
    };
    return layout;
}

// The one label wraps at its 312-pixel width, which lets the long usage texts fill several lines.
const WindowLayout& help_window_layout() {
    static const WindowLayout layout{
        Window::help,
        "使用说明：",
        406,
        216,
        /*always_on_top=*/false,
        {
            label(2001, kHelpText, nullptr, {24, 16, 312, 128}, "透明标签", 16, TextAlign::left,
                  /*wraps=*/true),
        },
    };
    return layout;
}

const WindowLayout& window_layout(Window window) {
    // Any window other than main gets the help table; Window has only these two values.
    return window == Window::main ? main_window_layout() : help_window_layout();
}

// Group boxes and labels are left out, so focus never lands on a frame or a caption.
bool takes_tab_stop(const ControlLayout& control) {
    return control.kind == ControlKind::check_box || control.kind == ControlKind::button ||
           control.kind == ControlKind::edit_box;
}

}  // namespace qp
