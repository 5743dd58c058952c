// The screen as a player sees it: a camera, a few sprites and a UI image,
// drawn headless through the real frame loop and read back pixel by pixel.
#include <filesystem>

#include "runtime/render/PngCodec.h"
#include "tests/render/RenderFixture.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

class ScreenshotTest : public RenderFixture {
protected:
    // World units become 100 screen pixels around the centre (360, 640). Red at (-2, 3) is
    // therefore centred on (160, 940), and the ranges beside the lines follow from that. The spots
    // the tests sample depend on these positions.
    void BuildScene() {
        AddCamera();
        AddSprite("Red", Solid(kRed), {-2, 3, 0});                        // x 110..210, y 890..990
        AddSprite("Green", Solid(kGreen), {2, -3, 0})->transform()->localScale = {2, 1, 1};  // x 460..660
        // 200 x 20 pixels lying flat would cover x 260..460. The quarter turn swaps the sides, so
        // (440, 640) shows background only if the rotation is applied.
        auto* bar = AddSprite("Blue bar", Solid(kBlue, 200, 20), {0, 0, 0});
        bar->transform()->localRotation = 90;                           // x 350..370, y 540..740
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* corner = GameObject::Create("Corner", canvas->transform());
        auto* rt = corner->AddComponent<RectTransform>();
        // Anchors and pivot all in the top-right corner: the offset of -10 puts the image's right
        // edge at 720 - 10 = 710 and its top at 1280 - 10 = 1270.
        rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
        rt->anchoredPosition = {-10, -10};
        rt->sizeDelta = {100, 50};                                      // x 610..710, y 1220..1270
        corner->AddComponent<Image>()->color = kYellow;
    }
};
}  // namespace

TEST_F(ScreenshotTest, SpritesAndUIShowWhereTheyArePlaced) {
    BuildScene();
    Frames(1);
    auto pixels = Renderer::CaptureScreen();
    ASSERT_EQ(pixels.size(), 720u * 1280u * 4u);
    struct Spot { int x, y; Color expected; const char* what; };
    // Points are paired just inside and outside an edge, so a shift or a wrong size shows as well
    // as a missing picture.
    const Spot spots[] = {
        {50, 50, kBackground, "background"},
        {160, 940, kRed, "red sprite centre"},
        {112, 892, kRed, "red sprite corner"},
        {100, 940, kBackground, "left of the red sprite"},
        {640, 340, kGreen, "green sprite stretched twice as wide"},
        {470, 340, kGreen, "green sprite's left end"},
        {450, 340, kBackground, "left of the green sprite"},
        {360, 720, kBlue, "bar turned upright"},
        {440, 640, kBackground, "beside the upright bar"},
        {660, 1245, kYellow, "UI image in the top-right corner"},
        {600, 1245, kBackground, "left of the UI image"},
    };
    for (const Spot& s : spots) EXPECT_TRUE(Near(PixelAt(pixels, s.x, s.y), s.expected)) << s.what;
}

TEST_F(ScreenshotTest, UIDrawsOverTheWorld) {
    BuildScene();
    GameObject* centre = GameObject::Create("Centre", GameObject::Find("Canvas")->transform());
    // 40 x 40 around the centre covers x 340..380 and y 620..660, over the blue bar. The bar still
    // shows above it at y 720.
    centre->AddComponent<RectTransform>()->sizeDelta = {40, 40};
    centre->AddComponent<Image>()->color = {1, 0, 1, 1};
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), {1, 0, 1, 1}));
    EXPECT_TRUE(Near(ScreenPixel(360, 720), kBlue));
}

TEST_F(ScreenshotTest, HeadlessFramesDrawOnlyWhenAScreenshotIsAsked) {
    BuildScene();
    Engine::SetRenderEveryFrame(false);
    Frames(3);
    EXPECT_EQ(Renderer::framesRendered(), 0);
    std::string file = (std::filesystem::temp_directory_path() / "blockpuzzle_screenshot_test.png").string();
    // A picture left by an earlier run would let the decoding below pass without a new screenshot.
    std::filesystem::remove(file);
    Screen::TakeScreenshot(file);
    Frames(1);
    EXPECT_EQ(Renderer::framesRendered(), 1);
    int w = 0, h = 0;
    auto png = PngCodec::Decode(file, w, h);
    ASSERT_EQ(w, 720);
    ASSERT_EQ(h, 1280);
    EXPECT_TRUE(Near(PixelAt(png, 160, 940), kRed));
    EXPECT_TRUE(Near(PixelAt(png, 660, 1245), kYellow));
    // One request draws one frame: the two frames after it leave the count at 1.
    Frames(2);
    EXPECT_EQ(Renderer::framesRendered(), 1);
    std::filesystem::remove(file);
}

TEST_F(ScreenshotTest, NoCameraStillDrawsTheUIOverBlack) {
    BuildScene();
    // Destroyed at once rather than later, so the frame below already runs without a camera. The
    // red sprite's place then turns black while the canvas still draws.
    DestroyImmediate(Camera::main()->gameObject());
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(160, 940), Color::black()));
    EXPECT_TRUE(Near(ScreenPixel(660, 1245), kYellow));
}

TEST_F(ScreenshotTest, SaveScreenshotReportsAnUnwritableFile) {
    BuildScene();
    Frames(1);
    // The folder does not exist, so the file cannot be created; the failure comes back as false.
    EXPECT_FALSE(Renderer::SaveScreenshot("/nonexistent-folder/shot.png"));
}
