#pragma once

#include <vector>

// The two windows as the user must see them, typed from their table by hand, for the golden
// tests of both programs: a wrong number in the program's own table makes them fail. Texts are
// UTF-8.
namespace qp::golden {

enum class Kind { check_box, button, edit_box, read_only_edit_box, group_box, label };
enum class Align { left, right, centre };  // of a label's caption

struct Control {
    const char* name;
    Kind kind;
    const char* parent;  // nullptr: the window itself
    // In the window's client area, whatever the parent.
    int left, top, width, height;
    const char* caption;
    int font_height;  // character height in pixels
    int font_weight;
    bool checked;  // check boxes only
    bool shown;
    Align align;  // labels only
};

extern const char* const kFontFace;
extern const char* const kMainTitle;
extern const int kMainWidth, kMainHeight;  // outer size
extern const char* const kHelpTitle;
extern const int kHelpWidth, kHelpHeight;

// In the order of the window's control list: among controls of one parent, an earlier one lies
// above a later one.
extern const std::vector<Control> kMainWindowControls;
// The help window's one control, as "有密码网盘"'s help button shows it.
extern const Control kHelpLabel;

// The same at a scale of 150% (144 DPI): every number half as large again, an odd one's half
// pixel rounded up. In the order of kMainWindowControls.
struct At144Dpi {
    const char* name;
    int left, top, width, height;  // in the window's client area
    int font_height;
};
extern const std::vector<At144Dpi> kMainWindowAt144Dpi;
extern const At144Dpi kHelpLabelAt144Dpi;
extern const int kMainWidthAt144Dpi, kMainHeightAt144Dpi;
extern const int kHelpWidthAt144Dpi, kHelpHeightAt144Dpi;

}  // namespace qp::golden
