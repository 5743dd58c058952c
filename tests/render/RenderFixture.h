#pragma once
// Headless drawing for render and UI tests: the real frame loop with the
// renderer drawing into memory at 720 x 1280, and the UI event system on.
//   Solid(color, w, h, ppu)     a sprite of one colour, made in code
//   AddSprite(...)              an object with a SpriteRenderer
//   PixelAt(pixels, x, y)       y counted from the bottom, as screen positions are
//   Near(a, b)                  colours equal within the rounding of 8-bit blending
#include <memory>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/support/RuntimeFixture.h"
#include "runtime/ui/EventSystem.h"

class RenderFixture : public RuntimeFixture {
protected:
    static constexpr Color kBackground{0.1f, 0.1f, 0.15f, 1};

    void SetUp() override {
        RuntimeFixture::SetUp();
        Screen::SetSize(720, 1280);
        ASSERT_TRUE(Renderer::Install(true));
        EventSystem::Install();
        Engine::SetRenderEveryFrame(true);
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        EventSystem::Uninstall();
        Renderer::Uninstall();
        Screen::SetSize(720, 1280);
    }

    static Sprite* Solid(Color c, int w = 100, int h = 100, float ppu = 100) {
        auto t = std::make_unique<Texture2D>(w, h);
        t->Fill(c);
        return Sprite::Create(std::move(t), ppu);
    }

    // A camera whose view is 100 pixels per world unit on the 720 x 1280 screen.
    static Camera* AddCamera(Vector3 position = {0, 0, -10}, Color background = kBackground) {
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->localPosition = position;
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = 6.4f;
        cam->backgroundColor = background;
        return cam;
    }

    static SpriteRenderer* AddSprite(const char* name, Sprite* sprite, Vector3 position, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->localPosition = position;
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = order;
        return r;
    }

    static Color PixelAt(const std::vector<uint8_t>& rgba, int x, int y, int width = 720, int height = 1280) {
        const uint8_t* p = &rgba[((size_t)(height - 1 - y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    static Color ScreenPixel(int x, int y) { return PixelAt(Renderer::CaptureScreen(), x, y); }

    static ::testing::AssertionResult Near(Color a, Color b, float tolerance = 2.5f / 255) {
        bool ok = std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
                  std::fabs(a.b - b.b) <= tolerance;
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ") is not ("
                                             << b.r << ", " << b.g << ", " << b.b << ")";
    }
};
