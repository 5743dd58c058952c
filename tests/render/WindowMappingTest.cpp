// Desktop window input: window points to the logical screen, and touch
// fingers numbered the way the game expects.
#include <gtest/gtest.h>

#include "runtime/window/FingerIdMap.h"
#include "runtime/window/WindowMapping.h"

namespace {
// Window and point are in window points with y down, output is in pixels, and screen is the
// expected logical position with y up.
struct MapCase {
    const char* what;
    Vector2 window, output, point, screen;
};
}

TEST(WindowMapping, WindowPointsBecomeLogicalPixelsFromTheBottomLeft) {
    // A 900 x 800 window fits the 720 x 1280 screen at 0.625, 450 points wide, which leaves bars
    // of 225 on each side; x 225 is then logical 0. In the 450 x 1000 window the bars are 100
    // high, so y 100 is the top, 1280.
    const MapCase cases[] = {
        {"top-left corner", {450, 800}, {450, 800}, {0, 0}, {0, 1280}},
        {"bottom-right corner", {450, 800}, {450, 800}, {450, 800}, {720, 0}},
        {"centre", {450, 800}, {450, 800}, {225, 400}, {360, 640}},
        {"high-density screen", {450, 800}, {900, 1600}, {225, 400}, {360, 640}},
        {"wide window: bars left and right", {900, 800}, {900, 800}, {225, 800}, {0, 0}},
        {"tall window: bars above and below", {450, 1000}, {450, 1000}, {450, 100}, {720, 1280}},
    };
    for (const MapCase& c : cases) {
        WindowMapping m{c.window, c.output, {720, 1280}};
        Vector2 s = m.ToScreen(c.point);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.what;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.what;
    }
    WindowMapping m{{450, 800}, {450, 800}, {720, 1280}};
    // A quarter of the way down from the top: 1280 * 0.75 = 960.
    EXPECT_EQ(m.NormalizedToScreen(0.5f, 0.25f), Vector2(360, 960));
}

TEST(WindowMapping, DefaultWindowIsPortraitAndFitsTheDisplay) {
    EXPECT_EQ(WindowMapping::DefaultWindowSize({720, 1280}, {1920, 1080}), Vector2(450, 800));
    // An empty display size gives the same window as a large display.
    EXPECT_EQ(WindowMapping::DefaultWindowSize({720, 1280}, {}), Vector2(450, 800));
    Vector2 small = WindowMapping::DefaultWindowSize({720, 1280}, {1024, 600});
    // 540 is nine tenths of the display's 600.
    EXPECT_LE(small.y, 540);
    EXPECT_NEAR(small.x / small.y, 720.0f / 1280, 0.01f);
}

// One side keeps its design length and the other grows: 720 * 2532 / 1170 is 1558, and 1280 * 1600
// / 900 rounds to 2276. For 1081 x 1920 the width would come to 720.67, but so small a difference
// keeps 720.
TEST(WindowMapping, TheLogicalScreenTakesTheWindowsShapeAtLeastTheDesignSize) {
    struct Case {
        const char* what;
        int outputW, outputH, width, height;
    } cases[] = {
        {"the design shape", 450, 800, 720, 1280},
        {"within a pixel of the design shape", 1081, 1920, 720, 1280},
        {"a tall phone at 3x", 1170, 2532, 720, 1558},
        {"a wide window", 1600, 900, 2276, 1280},
        {"a square", 1000, 1000, 1280, 1280},
    };
    for (const Case& c : cases) {
        WindowMapping::ScreenSize s = WindowMapping::ScreenFor(c.outputW, c.outputH);
        EXPECT_EQ(s.width, c.width) << c.what;
        EXPECT_EQ(s.height, c.height) << c.what;
    }
}

// Fingers are told apart by device and finger number together, and any number may occur, negative
// ones included. Release returns the id it freed; an unknown finger gives -1.
TEST(FingerIdMap, FingersGetSmallIdsFromOneAndFreedIdsComeBack) {
    FingerIdMap ids;
    const int64_t device = 77;
    EXPECT_EQ(ids.Acquire(device, 123456789012345), 1);
    EXPECT_EQ(ids.Acquire(device, -5), 2);
    EXPECT_EQ(ids.Acquire(device, 123456789012345), 1) << "the same finger keeps its id";
    EXPECT_EQ(ids.Acquire(device + 1, -5), 3) << "another device's finger is another finger";
    EXPECT_EQ(ids.Release(device, 123456789012345), 1);
    EXPECT_EQ(ids.Find(device, 123456789012345), -1);
    EXPECT_EQ(ids.Release(device, 999), -1);
    EXPECT_EQ(ids.Acquire(device, 42), 1) << "the smallest free id is used first";
    EXPECT_EQ(ids.Find(device, -5), 2);
    EXPECT_EQ(ids.AllIds(), (std::vector<int>{1, 2, 3}));
}
