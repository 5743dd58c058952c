// The window's remembered place: read back as written, refused when damaged,
// and brought back onto a display when its display has gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/window/WindowPlacement.h"

namespace fs = std::filesystem;

namespace {
// Saves and loads window placements through real files, then fits placements to a list of
// displays. Load's result tests false when the text cannot be used, so the tests check it before
// they look inside. Scratch makes the folder again on each call, which lets either file test
// remove it whole at its end and still run alone or in any order.
fs::path Scratch(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("bp-placement-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}
}  // namespace

TEST(WindowPlacement, ReadsBackWhatItWrote) {
    // A negative x is a valid place, as on a display to the left of the first one.
    WindowPlacement p{{-40, 25, 450, 800}, true};
    fs::path file = Scratch("window.json");
    ASSERT_TRUE(p.Save(file.string()));
    auto back = WindowPlacement::Load(file.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rect.x, -40);
    EXPECT_EQ(back->rect.y, 25);
    EXPECT_EQ(back->rect.w, 450);
    EXPECT_EQ(back->rect.h, 800);
    EXPECT_TRUE(back->fullScreen);
    fs::remove_all(file.parent_path());
}

TEST(WindowPlacement, ADamagedOrMissingFileGivesNoPlacement) {
    // In order: empty, not JSON, not an object, no height, a zero width, a height beyond a 32-bit
    // int, and a number given as text.
    const char* bad[] = {"", "not json", "[]", R"({"x": 0, "y": 0, "width": 450})",
                         R"({"x": 0, "y": 0, "width": 0, "height": 800})",
                         R"({"x": 0, "y": 0, "width": 450, "height": 99999999999})",
                         R"({"x": "0", "y": 0, "width": 450, "height": 800})"};
    fs::path file = Scratch("bad.json");
    for (const char* text : bad) {
        std::ofstream(file) << text;
        EXPECT_FALSE(WindowPlacement::Load(file.string())) << text;
    }
    EXPECT_FALSE(WindowPlacement::Load(Scratch("missing.json").string()));
    // A flag of the wrong type does not cost the player the rectangle, unlike a bad x in the list
    // above.
    std::ofstream(file) << R"({"x": 0, "y": 0, "width": 450, "height": 800, "fullScreen": "yes"})";
    ASSERT_TRUE(WindowPlacement::Load(file.string()));
    EXPECT_FALSE(WindowPlacement::Load(file.string())->fullScreen) << "an odd flag is windowed";
    fs::remove_all(file.parent_path());
}

TEST(WindowPlacement, StaysOnItsDisplayOrComesBackCentredOnTheFirst) {
    std::vector<WindowRect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    WindowPlacement onSecond{{2000, 100, 450, 800}, false};
    // The window spans x 2000 to 2450 and y 100 to 900, wholly inside the second display, so it
    // stays.
    WindowPlacement kept = onSecond.FitToDisplays(displays);
    EXPECT_EQ(kept.rect.x, 2000);
    EXPECT_EQ(kept.rect.y, 100);

    // The displays end at x = 3200, so 5000 is on neither; the window lands at (735, 140) on the
    // first.
    WindowPlacement goneDisplay{{5000, 100, 450, 800}, false};
    WindowPlacement centred = goneDisplay.FitToDisplays(displays);
    EXPECT_EQ(centred.rect.x, (1920 - 450) / 2);
    EXPECT_EQ(centred.rect.y, (1080 - 800) / 2);

    WindowPlacement tooTall{{0, 0, 450, 2000}, false};
    EXPECT_EQ(tooTall.FitToDisplays(displays).rect.h, 1080);
}
