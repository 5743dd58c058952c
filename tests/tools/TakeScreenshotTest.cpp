// The store screenshots: K in the real game scene, files in the working directory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/core/GameObject.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/PngCodec.h"
#include "tools/TakeScreenshot.h"
#include "../game/GameTest.h"

namespace fs = std::filesystem;

namespace {
// One expected picture: its folder under listing and its portrait size in pixels.
struct StoreShot {
    const char* folder;
    int width, height;
};
const StoreShot kShots[] = {{"3.5", 640, 960},   {"4", 640, 1096},    {"4.7", 750, 1334},
                            {"5.5", 1242, 2208}, {"ipad", 768, 1004}, {"ipadPRO", 2048, 2732}};

// Width, height and colour type straight from the PNG header.
struct PngHeader {
    // The defaults match no real picture, so a missing or short file fails the comparisons in the
    // tests.
    int width = 0, height = 0, colorType = -1;
};
PngHeader ReadHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 26 bytes reach just past the colour type: 8 of signature, 8 of chunk length and type, then
    // width at 16, height at 20, bit depth at 24 and colour type at 25.
    unsigned char b[26] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    if (!in) return {};
    // PNG stores numbers with the high byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
    auto be32 = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
    return {be32(16), be32(20), b[25]};
}

class StoreScreenshots : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        previous = fs::current_path();
        // Process id and test name together keep tests that run side by side out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("bp-listing-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);   // the tool writes relative to the working directory
        PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    }
    void TearDown() override {
        GameTest::TearDown();
        // Leaves the folder before it is deleted, so the process never stands in a directory that
        // is gone.
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    // Kept out of SetUp so that a test can first put files into the working directory, which the
    // tool then meets when the game starts.
    void LaunchAndSettle() {
        Launch();
        Frames(30);   // the hand has slid in
    }
    static TakeScreenshot& tool() { return *GameObject::Find("StoreScreenshots")->GetComponent<TakeScreenshot>(); }
    static void PressK() {
        Input::QueueKey("k");
        Frames(10);   // six shots, a frame each
    }
    static fs::path Shot(const StoreShot& s, int number) {
        return fs::path("listing") / s.folder / (std::to_string(number) + ".png");
    }
    // Throws if listing does not exist, so call it only after a set has been written or the folder
    // made by hand.
    static int FilesUnderListing() {
        int n = 0;
        for (auto& e : fs::recursive_directory_iterator("listing")) n += e.is_regular_file();
        return n;
    }

    fs::path previous, dir;
};
}  // namespace

TEST_F(StoreScreenshots, OnePressWritesTheSixStoreSizesUnderOneNumberAndTheNextPressTheNext) {
    LaunchAndSettle();
    EXPECT_FALSE(fs::exists("listing")) << "nothing is made before K is pressed";
    PressK();
    for (const StoreShot& s : kShots) {
        SCOPED_TRACE(s.folder);
        PngHeader h = ReadHeader(Shot(s, 0));
        EXPECT_EQ(h.width, s.width);
        EXPECT_EQ(h.height, s.height);
        EXPECT_EQ(h.colorType, 2) << "8-bit RGB, no alpha channel";
    }
    EXPECT_EQ(FilesUnderListing(), 6);
    // Holds the number of the next set, not of the last one: the files just written are numbered
    // 0.
    EXPECT_EQ(tool().currentscreenNumber, 1);
    PressK();
    for (const StoreShot& s : kShots) EXPECT_TRUE(fs::exists(Shot(s, 1))) << s.folder;
    EXPECT_EQ(FilesUnderListing(), 12);
}

// On the wide sizes the camera sees beyond the 9 : 16 picture; the background
// still covers that band instead of the camera's plain colour.
TEST_F(StoreScreenshots, TheBackgroundFillsEverySizeToItsSides) {
    LaunchAndSettle();
    PressK();
    const uint8_t plain[3] = {26, 26, 38};   // the camera's clear colour, 0.1 0.1 0.15
    for (const StoreShot& s : kShots) {
        SCOPED_TRACE(s.folder);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba = PngCodec::Decode(Shot(s, 0).string(), w, h);
        // Must stop the test on a mismatch, since the pixel lookups below would otherwise read
        // outside the vector.
        ASSERT_EQ(rgba.size(), size_t(w) * h * 4);
        // Samples one pixel in from each side at half height; for a width of 640 these are columns
        // 1 and 638.
        for (int x : {1, w - 2}) {
            const uint8_t* p = &rgba[(size_t(h / 2) * w + x) * 4];
            // Counts as the clear colour only when all three channels lie within 2 of it, which
            // leaves room for rounding: 0.1 * 255 is 25.5, stored as 26.
            bool plainColour = std::abs(p[0] - plain[0]) <= 2 && std::abs(p[1] - plain[1]) <= 2 &&
                               std::abs(p[2] - plain[2]) <= 2;
            EXPECT_FALSE(plainColour) << "x " << x;
        }
    }
}

TEST_F(StoreScreenshots, ExistingSetsAreNotOverwritten) {
    // Only one of the six folders gets earlier files, 0 and 1, yet the next number must be 2 in
    // all of them, so that a set keeps one number throughout.
    fs::create_directories("listing/3.5");
    for (const char* name : {"0.png", "1.png"}) std::ofstream(fs::path("listing/3.5") / name) << "earlier set";
    LaunchAndSettle();
    EXPECT_EQ(tool().currentscreenNumber, 2);
    PressK();
    for (const StoreShot& s : kShots) EXPECT_TRUE(fs::exists(Shot(s, 2))) << s.folder;
    // Reads the old file back, because its mere existence would not show that it was left alone.
    std::ifstream earlier("listing/3.5/0.png");
    std::string text((std::istreambuf_iterator<char>(earlier)), {});
    EXPECT_EQ(text, "earlier set");
}

TEST_F(StoreScreenshots, LandscapeSwapsEverySize) {
    LaunchAndSettle();
    // Folder and number stay as in portrait; only the sides swap, so 640 x 960 becomes 960 x 640.
    tool().LandscapeScreenshots = true;
    PressK();
    for (const StoreShot& s : kShots) {
        PngHeader h = ReadHeader(Shot(s, 0));
        EXPECT_EQ(h.width, s.height) << s.folder;
        EXPECT_EQ(h.height, s.width) << s.folder;
    }
}

TEST_F(StoreScreenshots, TimeStandsStillDuringTheSetAndRunsAsBeforeAfterIt) {
    LaunchAndSettle();
    // A scale other than the usual 1 tells restoring the earlier value apart from simply setting
    // it to 1.
    Time::SetTimeScale(0.5f);
    Input::QueueKey("k");
    // Stops in the middle of the set to see the freeze; the 8 frames further down complete the ten
    // that PressK allows.
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the game is frozen while the set is taken";
    Frames(8);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(FilesUnderListing(), 6);
}

TEST_F(StoreScreenshots, KPressedAgainDuringASetTakesNoSecondSet) {
    LaunchAndSettle();
    Input::QueueKey("k");
    // The second press falls inside the running set. Had it counted, there would be 12 files and
    // the next number would be 2.
    Frames(2);
    Input::QueueKey("k");
    Frames(20);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the clock runs again";
    EXPECT_EQ(FilesUnderListing(), 6);
    EXPECT_EQ(tool().currentscreenNumber, 1);
}

TEST_F(StoreScreenshots, ASetThatCannotBeWrittenGivesTheGameItsTimeBack) {
    // A plain file with the folder's name makes creating directories below it fail. The stream is
    // a temporary, closed at the end of this statement, so the file is in place before the launch.
    std::ofstream("listing") << "a file where the folder should be";
    LaunchAndSettle();
    PressK();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // A failed set uses up no number.
    EXPECT_EQ(tool().currentscreenNumber, 0);
    auto& log = Debug::RecentLines();
    // rfind with position 0 only tests whether the line starts with the prefix.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.rfind("TakeScreenshot: ", 0) == 0; }));
}
