#include "BackgroundArt.h"

#include <algorithm>
#include <cmath>

#include "Painter.h"
#include "Palette.h"
#include "Rng.h"

namespace {

constexpr int screenWidth = 720;
constexpr int screenHeight = 1280;

Paint Sky() {
    return [](Vec2 p) {
        float t = p.y / screenHeight;
        return t < 0.5f ? Mix(Palette::skyTop, Palette::skyMiddle, t * 2.0f)
                        : Mix(Palette::skyMiddle, Palette::skyBottom, (t - 0.5f) * 2.0f);
    };
}

// Faint tilted squares drifting over the sky, like blocks seen through haze.
void DrawFloatingSquares(Painter& painter) {
    Rng rng(20240611u);
    for (int i = 0; i < 34; ++i) {
        Vec2 c{rng.Range(-20.0f, screenWidth + 20.0f), rng.Range(-20.0f, screenHeight + 20.0f)};
        float half = rng.Range(16.0f, 52.0f);
        float turn = rng.Range(-0.6f, 0.6f);
        float alpha = rng.Range(0.02f, 0.045f);
        bool outline = rng.Uniform() < 0.45f;
        Rect r{c.x - half, c.y - half, half * 2.0f, half * 2.0f};
        auto square = [=](Vec2 p) { return Sdf::Box(Rotate(p, c, -turn), r, half * 0.28f); };
        if (outline)
            painter.Stroke(square, 4.0f, Gray(1.0f, alpha * 1.4f));
        else
            painter.Fill(square, Gray(1.0f, alpha));
    }
}

Image Background() {
    Image image(screenWidth, screenHeight);
    Painter painter(image);
    auto everywhere = [](Vec2) { return -1e6f; };
    painter.Fill(everywhere, Sky());
    // A soft glow behind where the board sits, brighter towards the top.
    painter.Fill(everywhere, Paints::Radial({360.0f, 520.0f}, 720.0f, Hex(0x5A6CFF, 0.16f), Hex(0x5A6CFF, 0.0f)));
    DrawFloatingSquares(painter);
    // Darker corners draw the eye to the middle of the screen.
    painter.Fill(everywhere, [](Vec2 p) {
        Vec2 d{(p.x - 360.0f) / 360.0f, (p.y - 640.0f) / 640.0f};
        float v = std::clamp((Length(d) - 0.75f) / 0.7f, 0.0f, 1.0f);
        return Color{0.02f, 0.01f, 0.06f, 0.45f * v * v};
    });
    image.AddOrderedDither();
    return image;
}

// The tutorial dims everything that may not be touched in the current step.
Image TutorialShadow() {
    Image image(screenWidth, screenHeight);
    Painter painter(image);
    painter.Fill([](Vec2) { return -1e6f; }, Hex(0x05061A, 0.68f));
    return image;
}

}  // namespace

void WriteBackgroundSprites(SpriteWriter& writer) {
    writer.Write("background", Background());
    writer.Write("tutorial_shadow", TutorialShadow());
}
