// A second camera, not the main one, draws its world strip among the UI
// canvases: over those up to its depth, under those above, and not at all
// while disabled.
#include "runtime/render/RenderTexture.h"
#include "tests/ui/UIFixture.h"

namespace {
class OverlayCamera : public UIFixture {};
}

TEST_F(OverlayCamera, DrawsItsSpritesBetweenTheCanvasesAroundItsDepth) {
    AddCamera();
    // Far from the main camera's view: only the second camera sees it.
    AddSprite("Strip", Solid(Color{0, 1, 0, 1}, 200, 200), {1000, 0, 0});
    GameObject* eye = GameObject::Create("StripCamera");
    eye->transform()->SetPosition({1000, 0, -10});
    auto* cam = eye->AddComponent<Camera>();
    cam->isMain = false;
    cam->depth = 60;

    Canvas* below = AddCanvas("Screen", 60);
    AddImage("Background", below, {720, 1280}, {}, Color{1, 0, 0, 1});
    Canvas* above = AddCanvas("Popup", 61);
    AddImage("Corner", above, {100, 100}, {-40, 0}, Color{0, 0, 1, 1});
    Frames(1);

    EXPECT_TRUE(Near(ScreenPixel(400, 640), Color{0, 1, 0, 1})) << "the strip over the screen of its own depth";
    EXPECT_TRUE(Near(ScreenPixel(300, 640), Color{0, 0, 1, 1})) << "a canvas above its depth over the strip";
    EXPECT_TRUE(Near(ScreenPixel(360, 1000), Color{1, 0, 0, 1})) << "the screen where the strip is not";
    EXPECT_EQ(Camera::Overlays().size(), 1u);

    cam->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(400, 640), Color{1, 0, 0, 1})) << "a disabled camera draws nothing";
    EXPECT_TRUE(Camera::Overlays().empty());
}

// The main camera drawn into a picture shows what the screen shows, the
// overlay's strip included (the store screenshots of an open shop).
TEST_F(OverlayCamera, IsDrawnIntoTheMainCamerasPictureToo) {
    AddCamera();
    AddSprite("Strip", Solid(Color{0, 1, 0, 1}, 200, 200), {1000, 0, 0});
    GameObject* eye = GameObject::Create("StripCamera");
    eye->transform()->SetPosition({1000, 0, -10});
    auto* cam = eye->AddComponent<Camera>();
    cam->isMain = false;
    cam->depth = 60;
    Frames(1);
    RenderTexture picture(360, 640);
    Camera::main()->targetTexture = &picture;
    Camera::main()->Render();
    Camera::main()->targetTexture = nullptr;
    EXPECT_TRUE(Near(PixelAt(picture.ReadPixels(), 180, 320, 360, 640), Color{0, 1, 0, 1}));
}
