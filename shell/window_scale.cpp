/*
 * Scales a window table's pixel sizes to a display's DPI: scale_window puts the outer size, and
 * each control's place and font height in table order, through the rounding of scale_to_dpi.
 */
#include "shell/window_scale.h"

#include <cstdint>

namespace qp {

int scale_to_dpi(int pixels, int dpi) {
    // Widened to 64 bits so that a large size times the DPI cannot overflow int; for example 75 at
    // 144 DPI gives 10800, and (10800 + 48) / 96 = 113.
    const std::int64_t product = static_cast<std::int64_t>(pixels) * dpi;
    const std::int64_t half = kTableDpi / 2;
    const std::int64_t scaled =
        product >= 0 ? (product + half) / kTableDpi : -((-product + half) / kTableDpi);
    return static_cast<int>(scaled);
}

Place scale_to_dpi(const Place& place, int dpi) {
    return {scale_to_dpi(place.left, dpi), scale_to_dpi(place.top, dpi),
            scale_to_dpi(place.width, dpi), scale_to_dpi(place.height, dpi)};
}

ScaledWindow scale_window(const WindowLayout& layout, int dpi) {
    ScaledWindow scaled;
    scaled.width = scale_to_dpi(layout.width, dpi);
    scaled.height = scale_to_dpi(layout.height, dpi);
    scaled.places.reserve(layout.controls.size());
    scaled.font_heights.reserve(layout.controls.size());
    for (const ControlLayout& control : layout.controls) {
        scaled.places.push_back(scale_to_dpi(control.place, dpi));
        scaled.font_heights.push_back(scale_to_dpi(control.font_height, dpi));
    }
    return scaled;
}

}  // namespace qp
