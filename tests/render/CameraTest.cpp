// Screen and world positions, and a camera drawing into an off-screen target.
#include "runtime/render/RenderTexture.h"
#include "tests/render/RenderFixture.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

namespace {
class CameraTest : public RenderFixture {};

struct ViewCase {
    Vector3 cameraAt;
    float size;
    Vector2 screen;     // a screen point (pixels from the bottom-left)
    Vector2 world;      // the world point under it
};
}  // namespace

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    const ViewCase cases[] = {
        {{0, 0, -10}, 6.4f, {360, 640}, {0, 0}},         // the screen centre is the camera position
        {{0, 0, -10}, 6.4f, {0, 0}, {-3.6f, -6.4f}},     // bottom-left corner
        {{0, 0, -10}, 6.4f, {720, 1280}, {3.6f, 6.4f}},  // top-right corner
        {{2, -1, -10}, 6.4f, {460, 640}, {3, -1}},       // a moved camera
        {{0, 0, -10}, 3.2f, {560, 640}, {1, 0}},         // zoomed in: 200 pixels per unit
        {{0, 0, -10}, 12.8f, {360, 1280}, {0, 12.8f}},   // zoomed out
    };
    for (const ViewCase& c : cases) {
        Camera* cam = AddCamera(c.cameraAt);
        cam->orthographicSize = c.size;
        Vector3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, 0, 1e-4f) << "z is the distance in front of the camera";
        Vector3 s = cam->WorldToScreenPoint({c.world.x, c.world.y, 0});
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, 10, 1e-4f);
        DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = AddCamera();
    Camera* b = AddCamera();
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->isMain = false;
    EXPECT_EQ(Camera::main(), nullptr);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(), a);
}

TEST_F(CameraTest, RendersIntoItsTargetAndReadsThePixelsBack) {
    AddSprite("Red", Solid({1, 0, 0, 1}, 100, 100, 50), {});   // 2 x 2 world units
    Camera* cam = AddCamera({0, 0, -10}, {0, 0, 1, 1});
    RenderTexture target(90, 160);   // 12.5 pixels per unit: the sprite covers 25 x 25
    cam->targetTexture = &target;
    EXPECT_EQ(cam->pixelSize(), Vector2(90, 160));
    cam->Render();
    auto pixels = target.ReadPixels();
    ASSERT_EQ(pixels.size(), 90u * 160u * 4u);
    EXPECT_TRUE(Near(PixelAt(pixels, 45, 80, 90, 160), {1, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 45 + 14, 80, 90, 160), {0, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(pixels, 2, 2, 90, 160), {0, 0, 1}));
    auto copy = target.ToTexture();
    EXPECT_EQ(copy->width(), 90);
    EXPECT_TRUE(Near(copy->GetPixel(45, 80), {1, 0, 0}));
}

TEST_F(CameraTest, AnOffScreenCameraDoesNotDrawOnTheScreen) {
    Camera* cam = AddCamera({0, 0, -10}, {0, 0, 1, 1});
    RenderTexture target(9, 16);
    cam->targetTexture = &target;
    AddSprite("Red", Solid({1, 0, 0, 1}), {});
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(360, 640), {0, 0, 1})) << "background only";
}

TEST_F(CameraTest, RenderWorksWithoutAnInstalledRenderer) {
    Renderer::Uninstall();
    AddSprite("Red", Solid({1, 0, 0, 1}), {});
    Camera* cam = AddCamera();
    RenderTexture target(72, 128);
    cam->targetTexture = &target;
    cam->Render();
    EXPECT_TRUE(Near(PixelAt(target.ReadPixels(), 36, 64, 72, 128), {1, 0, 0}));
}

// A target of another shape shows at least the 7.2 x 12.8 view the game is
// laid out for: a narrower one keeps the width and shows more height, a wider
// one keeps the height and shows more width.
TEST_F(CameraTest, EveryTargetShapeShowsTheWholeDesignView) {
    struct Shape {
        int w, h;
        float unitsWide, unitsHigh;
    };
    const Shape shapes[] = {
        {720, 1280, 7.2f, 12.8f},     // the design
        {750, 1334, 7.2f, 12.806f},   // a hair narrower than 9 : 16
        {720, 1560, 7.2f, 15.6f},     // a tall phone
        {768, 1004, 9.79f, 12.8f},    // a tablet
        {960, 640, 19.2f, 12.8f},     // landscape
    };
    Camera* cam = AddCamera();
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        RenderTexture target(s.w, s.h);
        cam->targetTexture = &target;
        Vector3 low = cam->ScreenToWorldPoint({0, 0, 10}), high = cam->ScreenToWorldPoint({(float)s.w, (float)s.h, 10});
        EXPECT_NEAR(high.x - low.x, s.unitsWide, 0.01f);
        EXPECT_NEAR(high.y - low.y, s.unitsHigh, 0.01f);
        EXPECT_LE(low.x, -3.6f + 1e-4f);
        EXPECT_LE(low.y, -6.4f + 1e-4f);
        cam->targetTexture = nullptr;
    }
}

// The UI drawn into a target is laid out as on a screen of the target's size:
// an element anchored to the right edge lands at the target's right edge.
TEST_F(CameraTest, TheUiInATargetIsLaidOutForTheTargetsSize) {
    AddCamera({0, 0, -10}, {0, 0, 1, 1});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = GameObject::Create("RightEdge", canvas->transform());
    auto* rect = box->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {1, 0.5f};
    rect->pivot = {1, 0.5f};
    rect->sizeDelta = {40, 40};
    box->AddComponent<Image>()->color = {1, 0, 0, 1};
    RenderTexture target(1024, 1280);   // wider than the screen, same height: scale 1
    Camera::main()->targetTexture = &target;
    Camera::main()->Render();
    auto pixels = target.ReadPixels();
    EXPECT_TRUE(Near(PixelAt(pixels, 1004, 640, 1024, 1280), {1, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 700, 640, 1024, 1280), {0, 0, 1}));
    EXPECT_EQ(Screen::width(), 720) << "the screen keeps its size";
}
