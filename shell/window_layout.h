#pragma once

#include <vector>

#include "platform/host_operations.h"

namespace qp {

// The two windows as data: every backend makes its windows and controls from these tables.

enum class ControlKind { check_box, button, edit_box, group_box, label };
enum class TextAlign { left, center, right };

struct Place {
    int left;
    int top;
    int width;
    int height;
};

struct ControlLayout {
    int id = 0;             // fixed, so that automation and accessibility tools can find it
    const char* name = "";  // the control's name in its window
    ControlKind kind = ControlKind::label;
    const char* parent = nullptr;  // a group box's name, or nullptr for the window itself
    Place place{};                 // measured from the parent's top-left corner
    const char* caption = "";
    int font_height = 0;                // character height in pixels, face kControlFontFace
    int font_weight = 400;              // 400 normal, 700 bold
    bool visible = true;                // shown when the window is opened
    bool checked = false;               // start mark of a check box
    bool read_only = false;             // edit box: the user cannot change it, the program can
    bool white_background = false;      // check box drawn on white instead of the button face
    TextAlign align = TextAlign::left;  // label: horizontal alignment
    bool wraps = false;                 // label: broken into lines at its width, from the top
};

struct WindowLayout {
    Window window;
    const char* title;
    int width;  // outer size, frame and title bar included
    int height;
    bool always_on_top;
    std::vector<ControlLayout> controls;  // stacking order: an earlier sibling lies above a later
};

// Face of every control font; platforms without it fall back to their CJK font.
extern const char* const kControlFontFace;

const WindowLayout& main_window_layout();
const WindowLayout& help_window_layout();
const WindowLayout& window_layout(Window window);

// Whether Tab visits the control: check boxes, buttons and edit boxes do.
bool takes_tab_stop(const ControlLayout& control);

}  // namespace qp
