// The window tables scaled from 96 DPI to a display's DPI.
#include "shell/window_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace qp {
namespace {

// The expected value is pixels times dpi over 96, with halves rounded away from zero in both
// signs: 13 at 144 is 19.5, giving 20, and -13 gives -20. The last row's product, 2^24 times 480,
// needs more than 32 bits before the division brings it back to 5 times 2^24.
TEST(WindowScale, RoundsToTheNearestPixelWithHalvesAwayFromZero) {
    const struct {
        int pixels;
        int dpi;
        int expected;
    } cases[] = {
        {13, 144, 20},
        {-13, 144, -20},  // 19.5: a font height, as LOGFONT's negative one
        {79, 144, 119},
        {1, 144, 2},  // 118.5, 1.5
        {18, 120, 23},
        {13, 120, 16},  // 22.5, 16.25
        {17, 120, 21},
        {7, 168, 12},  // 21.25, 12.25
        {302, 192, 604},
        {0, 144, 0},
        {11, 72, 8},
        {10, 72, 8},              // below 96 too: 8.25, 7.5
        {1 << 24, 480, 5 << 24},  // beyond 32 bits on the way
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scale_to_dpi(c.pixels, c.dpi), c.expected) << c.pixels << " at " << c.dpi;
    }
}

// At 96 DPI nothing changes by a pixel.
TEST(WindowScale, TheTableAt96DpiIsTheTable) {
    // At 96 DPI the factor is one, so for both windows every width, height, place and font height
    // must come back unchanged, with one place and one font height per control.
    for (const Window window : {Window::main, Window::help}) {
        const WindowLayout& layout = window_layout(window);
        const ScaledWindow scaled = scale_window(layout, 96);
        EXPECT_EQ(scaled.width, layout.width);
        EXPECT_EQ(scaled.height, layout.height);
        ASSERT_EQ(scaled.places.size(), layout.controls.size());
        ASSERT_EQ(scaled.font_heights.size(), layout.controls.size());
        for (std::size_t i = 0; i < layout.controls.size(); ++i) {
            const Place& want = layout.controls[i].place;
            const Place& got = scaled.places[i];
            EXPECT_EQ(got.left, want.left) << layout.controls[i].name;
            EXPECT_EQ(got.top, want.top) << layout.controls[i].name;
            EXPECT_EQ(got.width, want.width) << layout.controls[i].name;
            EXPECT_EQ(got.height, want.height) << layout.controls[i].name;
            EXPECT_EQ(scaled.font_heights[i], layout.controls[i].font_height);
        }
    }
}

// Writes a Place as "left, top, width x height", so that a row of expectations compares as one
// string and reads plainly in a failure.
std::string text(const Place& place) {
    return std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
           std::to_string(place.width) + " x " + std::to_string(place.height);
}

// At 150% every number of the windows' tables is half as large again; an odd one gains the half.
TEST(WindowScale, At144DpiTheWindowsAreHalfAsLargeAgain) {
    // Every expected number is its 96-DPI value times 1.5, rounded half away from zero: 选择框5's
    // width 79 gives 118.5, hence 119, and 透明标签3's top 97 gives 145.5, hence 146.
    const ScaledWindow main = scale_window(main_window_layout(), 144);
    EXPECT_EQ(main.width, 1044);
    EXPECT_EQ(main.height, 453);
    const struct {
        std::size_t index;
        const char* name;
        const char* place;  // from its parent
        int font_height;
    } rows[] = {
        {0, "选择框2", "156, 12, 240 x 27", 20},      // 104, 8, 160 x 18; 13
        {2, "选择框5", "14, 11, 119 x 27", 20},       // 9, 7, 79 x 18; 13
        {3, "按钮2", "876, 24, 48 x 45", 26},         // 584, 16, 32 x 30; 17
        {10, "透明标签3", "737, 146, 60 x 30", 18},   // 491, 97, 40 x 20; 12
        {16, "编辑框6", "800, 143, 93 x 38", 24},     // 533, 95, 62 x 25; 16
        {17, "按钮_复制2", "444, 32, 288 x 47", 24},  // 296, 21, 192 x 31; 16
    };
    for (const auto& row : rows) {
        // Checking the name first makes sure the index still points at the control the row
        // describes, so a reordered table fails here instead of comparing the wrong control's
        // place.
        ASSERT_EQ(std::string(main_window_layout().controls[row.index].name), row.name);
        EXPECT_EQ(text(main.places[row.index]), row.place) << row.name;
        EXPECT_EQ(main.font_heights[row.index], row.font_height) << row.name;
    }

    const ScaledWindow help = scale_window(help_window_layout(), 144);
    EXPECT_EQ(help.width, 609);
    EXPECT_EQ(help.height, 324);
    // at throws on an empty list, which GoogleTest reports as a failure instead of a read past the
    // end.
    EXPECT_EQ(text(help.places.at(0)), "36, 24, 468 x 192");  // 24, 16, 312 x 128
    EXPECT_EQ(help.font_heights.at(0), 24);                   // 16
}

}  // namespace
}  // namespace qp
