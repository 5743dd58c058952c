// A picture's pixels made ready for the drawing device ahead of time (on the
// thread that decoded it for the window's first frame): the same pixels SDL's
// own conversion gives, the right opaque flag, and never stale.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "runtime/backend/desktop/SdlRenderDevice.h"
#include "runtime/core/Resources.h"
#include "runtime/render/PicturePrefetch.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/Texture2D.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "tests/render/RenderFixture.h"

namespace fs = std::filesystem;

namespace {
std::vector<uint8_t> RandomPixels(int count, uint32_t seed, bool opaque) {
    std::mt19937 random(seed);
    std::vector<uint8_t> rgba((size_t)count * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = (uint8_t)random();
    if (opaque)
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return rgba;
}

// A picture of translucent and opaque halves, and a scene that names it.
class PreparedPictureTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        previous = Resources::AssetsDir();
        root = fs::temp_directory_path() / ("blockpuzzle_prepared_" + std::to_string(::getpid()));
        fs::create_directories(root / "Resources" / "Art");
        fs::create_directories(root / "scenes");
        Resources::UnloadAll();
        Resources::SetAssetsDir(root.string());
        std::ofstream(root / "scenes" / "Shown.json")
            << R"({"objects": [{"name": "A", "components": [{"type": "Image", "fields": {"sprite": "Art/pic"}}]}]})";
    }
    void TearDown() override {
        PicturePrefetch::Finish();
        Resources::UnloadAll();
        Resources::SetAssetsDir(previous);
        fs::remove_all(root);
        RenderFixture::TearDown();
    }
    void WritePicture(bool opaque) {
        ASSERT_TRUE(PngCodec::WriteFile(file(), RandomPixels(64 * 48, 5, opaque), 64, 48));
    }
    std::string file() const { return (root / "Resources" / "Art" / "pic.png").string(); }

    // The picture over the whole screen, drawn by one frame; the screen's pixels.
    std::vector<uint8_t> Drawn(bool prefetched, const std::vector<uint8_t>* replaced = nullptr) {
        Resources::UnloadAll();
        if (prefetched) PicturePrefetch::StartForScene((root / "scenes" / "Shown.json").string());
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* shown = GameObject::Create("Shown", canvas->transform());
        auto* rt = shown->AddComponent<RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        Sprite* sprite = Resources::Load<Sprite>("Art/pic");
        if (replaced) {
            sprite->texture->GetPixels();   // read first: from the file, so the prefetch's copy is not used
            sprite->texture->SetPixels(*replaced);
        }
        shown->AddComponent<Image>()->sprite = sprite;
        Frames(1);
        std::vector<uint8_t> pixels = Renderer::CaptureScreen();
        PicturePrefetch::Finish();
        World::DestroyEverything();
        return pixels;
    }

    std::string previous;
    fs::path root;
};
}  // namespace

TEST(PreparedUpload, IsSdlsOwnConversionAndKnowsAnOpaquePicture) {
    struct Case { const char* what; std::vector<uint8_t> rgba; bool opaque; };
    std::vector<Case> cases = {
        {"random colours, all opaque", RandomPixels(37 * 11, 1, true), true},
        {"random colours and alphas", RandomPixels(37 * 11, 2, false), false},
        {"one pixel a step short of opaque", RandomPixels(37 * 11, 3, true), false},
        {"all clear", std::vector<uint8_t>(37 * 11 * 4, 0), false},
    };
    cases[2].rgba[4 * 200 + 3] = 254;
    for (const Case& c : cases) {
        std::vector<uint8_t> sdl(c.rgba.size());
        ASSERT_EQ(SDL_ConvertPixels(37, 11, SDL_PIXELFORMAT_RGBA32, c.rgba.data(), 37 * 4, SDL_PIXELFORMAT_ARGB8888,
                                    sdl.data(), 37 * 4), 0);
        // Into new memory, and over the pixels themselves.
        PreparedUpload fresh = SdlRenderDevice::PrepareUpload(c.rgba, 37, 11);
        ASSERT_NE(fresh.pixels, nullptr) << c.what;
        EXPECT_EQ(std::memcmp(fresh.pixels.get(), sdl.data(), sdl.size()), 0) << c.what;
        EXPECT_EQ(fresh.opaque, c.opaque) << c.what;
        std::vector<uint8_t> over = c.rgba;
        uint8_t allAlpha = SdlRenderDevice::PrepareRow(over.data(), 37 * 11, over.data());
        EXPECT_EQ(over, sdl) << c.what;
        EXPECT_EQ(allAlpha == 255, c.opaque) << c.what;
    }
    EXPECT_EQ(SdlRenderDevice::PrepareUpload(std::vector<uint8_t>(10), 37, 11).pixels, nullptr) << "too few bytes";
}

// Opaque pictures are copied without blending, translucent ones blended: a
// wrong flag on the prepared copy would show on screen.
TEST_F(PreparedPictureTest, APrefetchedPictureLooksAsOneConvertedAtItsUpload) {
    for (bool opaque : {true, false}) {
        WritePicture(opaque);
        std::vector<uint8_t> own = Drawn(false);
        EXPECT_EQ(Drawn(true), own) << (opaque ? "opaque" : "translucent");
    }
}

TEST_F(PreparedPictureTest, PixelsChangedBeforeTheFirstDrawAreTheOnesShown) {
    WritePicture(true);
    const std::vector<uint8_t> other = RandomPixels(64 * 48, 9, false);
    std::vector<uint8_t> own = Drawn(false, &other);
    EXPECT_EQ(Drawn(true, &other), own);
    EXPECT_NE(Drawn(true), own);
}

// The copy made ready ahead is all the window needs; the texture's own pixels,
// left in the file, are the file's whenever they are read afterwards.
TEST_F(PreparedPictureTest, APrefetchedPicturesOwnPixelsAreReadFromItsFileWhenAsked) {
    WritePicture(false);
    const std::vector<uint8_t> before = RandomPixels(64 * 48, 5, false);
    Resources::UnloadAll();
    PicturePrefetch::StartForScene((root / "scenes" / "Shown.json").string());
    Texture2D* texture = Resources::Load<Sprite>("Art/pic")->texture;
    ASSERT_NE(texture, nullptr);
    PreparedUpload taken = texture->TakePreparedUpload();
    ASSERT_NE(taken.pixels, nullptr) << "prefetched";
    EXPECT_EQ(std::memcmp(taken.pixels.get(), SdlRenderDevice::PrepareUpload(before, 64, 48).pixels.get(), before.size()), 0);
    EXPECT_EQ(texture->TakePreparedUpload().pixels, nullptr) << "once";
    const std::vector<uint8_t> after = RandomPixels(64 * 48, 6, true);
    ASSERT_TRUE(PngCodec::WriteFile(file(), after, 64, 48));
    EXPECT_EQ(texture->GetPixels(), after);
    PicturePrefetch::Finish();
}

// In software an opaque plain rectangle wholly on screen is filled instead of
// stretching a white texel over it: the same pixels as a white picture tinted
// to its colour, whatever its fractions, and one cut by the screen's edge
// stays a stretched copy.
TEST_F(PreparedPictureTest, APlainOpaqueRectangleLooksAsATintedWhitePicture) {
    struct Box { Vector2 position, size; Color color; };
    const Box boxes[] = {
        {{0, 0}, {720, 1280}, {0.2f, 0.3f, 0.4f, 1}},
        {{10.4f, 20.6f}, {100.3f, 50.7f}, {1, 0, 0, 1}},
        {{333.5f, 777.25f}, {0.6f, 40}, {0, 1, 0, 1}},          // under a pixel wide
        {{700.5f, 1270.5f}, {40.2f, 30.9f}, {0, 0, 1, 1}},      // past the top-right corner
        {{-15.3f, 600}, {30.8f, 2.4f}, {1, 1, 0, 1}},           // past the left edge
        {{200, 300}, {50, 50}, {0.5f, 0.5f, 0.5f, 0.5f}},       // see-through: blended either way
    };
    Sprite* white = Solid(Color::white(), 1, 1);
    auto draw = [&](bool tinted) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        for (const Box& b : boxes) {
            GameObject* go = GameObject::Create("Box", canvas->transform());
            auto* rt = go->AddComponent<RectTransform>();
            rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
            rt->anchoredPosition = b.position;
            rt->sizeDelta = b.size;
            auto* image = go->AddComponent<Image>();
            image->color = b.color;
            if (tinted) image->sprite = white;
        }
        Frames(1);
        std::vector<uint8_t> pixels = Renderer::CaptureScreen();
        World::DestroyEverything();
        return pixels;
    };
    std::vector<uint8_t> plain = draw(false);
    EXPECT_EQ(plain, draw(true));
}
