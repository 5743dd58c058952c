// Checks of the asset generator: the geometry every sprite is drawn from,
// the files it writes, and the committed assets it produced.
// Built and run by scripts/make_assets.sh --test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "../Image.h"
#include "../PolygonShape.h"
#include "../SampleBuffer.h"
#include "../Sdf.h"
#include "../Synth.h"

namespace fs = std::filesystem;

namespace {

fs::path Scratch(const std::string& name) { return fs::temp_directory_path() / ("assetgen_test_" + name); }

// A file that cannot be opened gives an empty vector, so a missing file shows up in the caller's
// size or text check.
std::vector<unsigned char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Does no bounds check, so callers assert the size first. The top byte is widened before its shift
// because unsigned char promotes to int, where a value of 128 or more shifted by 24 would reach
// the sign bit.
uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t Le16(const std::vector<unsigned char>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Without the environment variable the path is relative, so the tests then have to start in the
// folder that holds assets.
fs::path Resources() {
    const char* root = std::getenv("ASSETS_RESOURCES");
    return root != nullptr ? fs::path(root) : fs::path("assets/Resources");
}

}  // namespace

TEST(Distances, PrimitivesMeasureSignedPixels) {
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    const Rect square{0, 0, 10, 10};
    // The rounded corner's arc is centred on (8, 8), so (12, 12) is sqrt(32) from it, less the
    // radius 2: about 3.66. The last arc case measures to an end on the radius 10 circle at angle
    // 0.5: the chord is 20 * cos(0.25), about 19.38, less half the thickness of 2.
    const Case cases[] = {
        {"box centre is half a side inside", Sdf::Box({5, 5}, square, 0), -5.0f},
        {"box edge is zero", Sdf::Box({10, 5}, square, 0), 0.0f},
        {"box side is straight", Sdf::Box({13, 5}, square, 0), 3.0f},
        {"rounded corner is measured to the arc", Sdf::Box({12, 12}, square, 2), std::sqrt(32.0f) - 2.0f},
        {"circle", Sdf::Circle({3, 4}, {0, 0}, 1), 4.0f},
        {"capsule side", Sdf::Capsule({5, 3}, {0, 0}, {10, 0}, 1), 2.0f},
        {"capsule end cap", Sdf::Capsule({13, 0}, {0, 0}, {10, 0}, 1), 2.0f},
        {"polygon inside", Sdf::Polygon({1, 1}, {{0, 0}, {4, 0}, {0, 4}}), -1.0f},
        {"polygon outside", Sdf::Polygon({-2, 1}, {{0, 0}, {4, 0}, {0, 4}}), 2.0f},
        {"arc within its angles is a ring", Sdf::Arc({10, 0}, {0, 0}, 10, 2, -0.5f, 0.5f), -1.0f},
        {"arc beyond its angles ends round", Sdf::Arc({-10, 0}, {0, 0}, 10, 2, -0.5f, 0.5f), 2.0f * 10 * std::cos(0.25f) - 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 0.05f) << c.what;
}

TEST(Outlines, NonZeroWindingFillsOverlapsAndLeavesHoles) {
    PolygonShape overlapping;
    overlapping.AddContour({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    overlapping.AddContour({{5, 0}, {15, 0}, {15, 10}, {5, 10}});
    // This point lies in both squares and has winding number 2; an even-odd rule would call it a
    // hole.
    EXPECT_LT(overlapping.Distance({7.5f, 5}), 0.0f) << "two outlines of the same turn fill their overlap once";

    PolygonShape ring;
    ring.AddContour({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    ring.AddContour({{5, 5}, {5, 15}, {15, 15}, {15, 5}});  // turns the other way: a hole, like the inside of an "O"
    // The two turns cancel to winding 0 here, so the centre counts as outside and its distance is
    // positive: 5 pixels to the nearest inner side.
    EXPECT_GT(ring.Distance({10, 10}), 0.0f);
    EXPECT_LT(ring.Distance({2, 10}), 0.0f);
    EXPECT_NEAR(ring.Distance({10, 10}), 5.0f, 1e-4f);
}

TEST(Wav, HeaderDescribesMono16BitAndSamplesAreClamped) {
    SampleBuffer b = SampleBuffer::FromCount(3);
    b[0] = 1.5f;
    b[1] = -2.0f;
    b[2] = 0.5f;
    fs::path path = Scratch("clamp.wav");
    ASSERT_TRUE(b.WriteWav(path.string()));
    std::vector<unsigned char> bytes = ReadAll(path);
    // A 44-byte header, then three samples of two bytes; the fixed offsets below depend on that
    // layout.
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(Le16(bytes, 20), 1) << "PCM";
    EXPECT_EQ(Le16(bytes, 22), 1) << "mono";
    EXPECT_EQ(Le32(bytes, 24), 44100u);
    EXPECT_EQ(Le16(bytes, 34), 16);
    EXPECT_EQ(Le32(bytes, 40), 6u);
    // Clamped values scale by 32767 in both directions, so the lowest sample is -32767, not
    // -32768. The third, 0.5 * 32767 = 16383.5, has to be rounded, as truncation would give 16383.
    EXPECT_EQ(static_cast<int16_t>(Le16(bytes, 44)), 32767);
    EXPECT_EQ(static_cast<int16_t>(Le16(bytes, 46)), -32767);
    EXPECT_EQ(static_cast<int16_t>(Le16(bytes, 48)), 16384);
    fs::remove(path);
}

TEST(Loops, ANoteRunningPastTheEndIsHeardAtTheStart) {
    SampleBuffer loop = SampleBuffer::FromCount(44100);
    // The note sounds from 0.9 to 1.2 seconds in a one-second loop, so its last 0.2 seconds wrap
    // to the front. The first 4410 samples cover 0.1 seconds of that, ahead of the final fade.
    AddTone(loop, {.hertz = 440, .start = 0.9f, .length = 0.3f, .gain = 0.5f, .timbre = Timbres::Sine()}, true);
    float head = 0.0f;
    for (size_t i = 0; i < 4410; ++i) head = std::max(head, std::fabs(loop[i]));
    EXPECT_GT(head, 0.3f);

    SampleBuffer once = SampleBuffer::FromCount(44100);
    AddTone(once, {.hertz = 440, .start = 0.9f, .length = 0.3f, .gain = 0.5f, .timbre = Timbres::Sine()}, false);
    EXPECT_EQ(once[0], 0.0f) << "an effect sound simply ends";
}

TEST(Png, TransparentPixelsTakeTheColourOfTheirPaintedNeighbours) {
    Image image(4, 1);
    image.BlendOver(0, 0, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    fs::path path = Scratch("bleed.png");
    ASSERT_TRUE(image.WritePng(path.string()));
    int w = 0, h = 0, n = 0;
    // Asking for four channels fixes the stride at four bytes, so px[4] starts the second pixel,
    // which was never painted.
    unsigned char* px = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[4 + 3], 0) << "still transparent";
    EXPECT_EQ(px[4 + 0], 255) << "but red, so filtering does not darken the edge";
    EXPECT_EQ(px[4 + 1], 0);
    stbi_image_free(px);
    fs::remove(path);
}

TEST(CommittedAssets, EverySpriteLoadsAsRgbaAndHasItsSidecar) {
    fs::path sprites = Resources() / "Sprites";
    ASSERT_TRUE(fs::exists(sprites)) << sprites;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(sprites)) {
        if (entry.path().extension() != ".png") continue;
        ++count;
        int w = 0, h = 0, n = 0;
        // Reads the image's header without decoding its pixels; n is the file's own channel count.
        ASSERT_TRUE(stbi_info(entry.path().string().c_str(), &w, &h, &n)) << entry.path();
        EXPECT_EQ(n, 4) << entry.path();
        fs::path sidecar = entry.path();
        sidecar.replace_extension(".json");
        std::vector<unsigned char> json = ReadAll(sidecar);
        std::string text(json.begin(), json.end());
        EXPECT_NE(text.find("\"pixelsPerUnit\": 100"), std::string::npos) << sidecar;
        EXPECT_NE(text.find("\"pivot\": ["), std::string::npos) << sidecar;
    }
    // The loop checks nothing in an empty folder, so this floor is what makes missing sprites
    // fail.
    EXPECT_GE(count, 50);
    for (const char* name : {"piece1", "cell_empty", "burst_particle", "score_40", "praise_perfect", "hand_pointer"})
        EXPECT_TRUE(fs::exists(sprites / (std::string(name) + ".png"))) << name;
}

TEST(CommittedAssets, SoundsAreMono16BitAt44100AndSmallTogether) {
    fs::path sounds = Resources() / "Sounds";
    ASSERT_TRUE(fs::exists(sounds)) << sounds;
    uintmax_t total = 0;
    for (const char* name : {"button_click", "game_over", "game_start", "pieces_dealt", "line_cleared", "piece_placed",
                             "new_highscore", "drop_failed", "music_loop"}) {
        fs::path path = sounds / (std::string(name) + ".wav");
        std::vector<unsigned char> bytes = ReadAll(path);
        // Guards the header reads below and requires some sample data behind the 44-byte header.
        ASSERT_GT(bytes.size(), 44u) << path;
        EXPECT_EQ(Le16(bytes, 22), 1) << path;
        EXPECT_EQ(Le32(bytes, 24), 44100u) << path;
        EXPECT_EQ(Le16(bytes, 34), 16) << path;
        total += bytes.size();
    }
    // At 88200 bytes a second, 3 MiB allows about 35 seconds for the listed sounds together.
    EXPECT_LT(total, 3u * 1024 * 1024);
}
