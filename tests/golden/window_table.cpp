/*
 * Holds the expected look of the main and help windows: titles, outer sizes, the font face, each
 * control's kind, parent, place, caption, font and state, then the same numbers at 144 DPI. Golden
 * tests compare the program's own table against these values, so every number here is a
 * requirement, not a copy. The 144 DPI values are the 96 DPI ones times 1.5, with a half pixel
 * rounded up. For example, 选择框1's width of 79 becomes 118.5 and then 119, and font height 13
 * becomes 19.5 and then 20.
 */
#include "tests/golden/window_table.h"

#include "tests/support/program_texts.h"

namespace qp::golden {

const char* const kFontFace = u8"微软雅黑";
const char* const kMainTitle = u8"Quorvel-Pellamor-版本1.2";
// Outer size, frame included: 696 × 302.
const int kMainWidth = 696, kMainHeight = 302;
const char* const kHelpTitle = u8"使用说明：";
// Outer size of the help window: 406 × 216.
const int kHelpWidth = 406, kHelpHeight = 216;

namespace {
// 400 and 700 are the usual numeric weights for normal and bold type.
constexpr int kNormal = 400;
constexpr int kBold = 700;
constexpr Align kLeft = Align::left;
}  // namespace

// clang-format off
const std::vector<Control> kMainWindowControls = {
    {u8"选择框2", Kind::check_box, nullptr, 104, 8, 160, 18, u8"打开网址后自动最小化", 13, kNormal, true, true, kLeft},
    {u8"选择框1", Kind::check_box, nullptr, 8, 8, 79, 18, u8"窗口置顶", 13, kNormal, true, true, kLeft},
    {u8"选择框5", Kind::check_box, nullptr, 9, 7, 79, 18, u8"窗口置顶", 13, kNormal, true, true, kLeft},
    {u8"按钮2", Kind::button, u8"分组框2", 592, 48, 32, 30, u8" ？", 17, kBold, false, true, kLeft},
    {u8"按钮1", Kind::button, u8"分组框1", 592, 149, 32, 30, u8" ？", 17, kBold, false, true, kLeft},
    {u8"按钮336", Kind::button, u8"分组框2", 504, 48, 80, 30, u8"清除", 16, kNormal, false, true, kLeft},
    {u8"按钮_搜一下1", Kind::button, u8"分组框2", 16, 47, 105, 30, u8"无密码网址", 16, kNormal, false, true, kLeft},
    {u8"编辑框3", Kind::read_only_edit_box, u8"分组框2", 16, 84, 408, 25, texts::kLinkBoxHint, 13, kNormal, false, true, kLeft},
    {u8"分组框2", Kind::group_box, nullptr, 8, 32, 624, 88, u8"无密码网址", 16, kNormal, false, true, kLeft},
    {u8"分组框1", Kind::group_box, nullptr, 8, 128, 624, 128, u8"百度网盘、天翼网盘、蓝奏云", 16, kNormal, false, true, kLeft},
    {u8"透明标签3", Kind::label, u8"分组框1", 499, 225, 40, 20, u8"密码：", 12, kNormal, false, true, Align::right},
    {u8"选择框8", Kind::check_box, u8"分组框1", 137, 150, 151, 28, u8"打开并复制提取码", 16, kNormal, true, true, kLeft},
    {u8"按钮_搜一下5", Kind::button, u8"分组框1", 504, 149, 72, 30, u8"清空", 16, kNormal, false, true, kLeft},
    {u8"编辑框4", Kind::edit_box, u8"分组框1", 83, 193, 528, 25, u8"", 13, kNormal, false, true, kLeft},
    {u8"按钮_百度盘", Kind::button, u8"分组框1", 16, 150, 103, 28, u8"有密码网盘", 16, kNormal, false, true, kLeft},
    {u8"编辑框5", Kind::edit_box, u8"分组框1", 83, 222, 408, 25, u8"", 13, kNormal, false, true, kLeft},
    {u8"编辑框6", Kind::edit_box, u8"分组框1", 541, 223, 62, 25, u8"", 16, kNormal, false, true, kLeft},
    {u8"按钮_复制2", Kind::button, u8"分组框1", 304, 149, 192, 31, u8"第二次用，打开、复制", 16, kNormal, false, false, kLeft},
    {u8"透明标签1", Kind::label, u8"分组框1", 19, 195, 64, 20, u8"全部内容：", 12, kNormal, false, true, Align::right},
    {u8"透明标签2", Kind::label, u8"分组框1", 45, 224, 41, 20, u8"链接：", 12, kNormal, false, true, Align::centre},
};

// Placed in the help window's client area; its caption is the shared usage text rather than a
// literal, so both stay in step.
const Control kHelpLabel = {
    u8"透明标签1", Kind::label, nullptr, 24, 16, 312, 128,
    texts::kShareUsage,
    16, kNormal, false, true, kLeft};

// Entries must stay in the order of kMainWindowControls. For example, 编辑框6 at 541, 223, 62 × 25
// with font 16 becomes 811.5 rounded to 812, 334.5 to 335, 93, 37.5 to 38, and 24.
const std::vector<At144Dpi> kMainWindowAt144Dpi = {
    {u8"选择框2", 156, 12, 240, 27, 20},
    {u8"选择框1", 12, 12, 119, 27, 20},
    {u8"选择框5", 14, 11, 119, 27, 20},
    {u8"按钮2", 888, 72, 48, 45, 26},
    {u8"按钮1", 888, 224, 48, 45, 26},
    {u8"按钮336", 756, 72, 120, 45, 24},
    {u8"按钮_搜一下1", 24, 71, 158, 45, 24},
    {u8"编辑框3", 24, 126, 612, 38, 20},
    {u8"分组框2", 12, 48, 936, 132, 24},
    {u8"分组框1", 12, 192, 936, 192, 24},
    {u8"透明标签3", 749, 338, 60, 30, 18},
    {u8"选择框8", 206, 225, 227, 42, 24},
    {u8"按钮_搜一下5", 756, 224, 108, 45, 24},
    {u8"编辑框4", 125, 290, 792, 38, 20},
    {u8"按钮_百度盘", 24, 225, 155, 42, 24},
    {u8"编辑框5", 125, 333, 612, 38, 20},
    {u8"编辑框6", 812, 335, 93, 38, 24},
    {u8"按钮_复制2", 456, 224, 288, 47, 24},
    {u8"透明标签1", 29, 293, 96, 30, 18},
    {u8"透明标签2", 68, 336, 62, 30, 18},
};
// 24, 16, 312 × 128 with font 16 becomes 36, 24, 468 × 192 with font 24.
const At144Dpi kHelpLabelAt144Dpi = {u8"透明标签1", 36, 24, 468, 192, 24};
// 696 × 1.5 = 1044 and 302 × 1.5 = 453, with no rounding needed.
const int kMainWidthAt144Dpi = 1044, kMainHeightAt144Dpi = 453;
// 406 × 1.5 = 609 and 216 × 1.5 = 324.
const int kHelpWidthAt144Dpi = 609, kHelpHeightAt144Dpi = 324;
// clang-format on

}  // namespace qp::golden
