#pragma once

#include <vector>

#include "shell/window_layout.h"

namespace qp {

// The window tables are in pixels of a display at 96 DPI (a scale of 100%); on a display of
// another scale every place, size and font height is scaled to its DPI.
constexpr int kTableDpi = 96;

// pixels × dpi / 96, rounded to the nearest pixel, halves away from zero (as the platform's
// MulDiv rounds): a table's odd size at 150% grows by the half pixel rather than losing it,
// and a negative font height scales as its positive one does.
int scale_to_dpi(int pixels, int dpi);

// Each of left, top, width and height on its own, so that controls of one size keep one size.
Place scale_to_dpi(const Place& place, int dpi);

// A window's table at a DPI: its outer size, and per control of the table, in its order, the
// place (measured from its parent, as in the table) and the font height.
struct ScaledWindow {
    int width = 0;
    int height = 0;
    std::vector<Place> places;
    std::vector<int> font_heights;
};

ScaledWindow scale_window(const WindowLayout& layout, int dpi);

}  // namespace qp
