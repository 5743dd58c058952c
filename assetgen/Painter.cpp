/*
 * Every drawing call walks the whole canvas, asks the shape for its signed distance at each pixel
 * centre, and turns that into a coverage for Image::BlendOver. Calls composite in order, so later
 * ones lie on top. Cost grows with canvas area times the cost of the shape, however small the
 * shape is.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>

void Painter::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // The edge is a ramp one pixel wide: distance 0 gives half coverage, -0.5 or less
            // gives full, and 0.5 or more gives none.
            float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0.0f) image.BlendOver(x, y, paint(p), coverage);
        }
    }
}

void Painter::Fill(const Shape& shape, Color color) { Fill(shape, Paints::Solid(color)); }

void Painter::Stroke(const Shape& shape, float width, Color color) {
    // The absolute distance folds inside onto outside, so a width of 4 covers distances from -2 to
    // 2.
    Fill([&](Vec2 p) { return std::fabs(shape(p)) - width * 0.5f; }, color);
}

// The falloff is the edge of a Gaussian-blurred half plane, which is close
// enough for the rounded, convex-ish shapes that cast shadows here.
void Painter::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
    // The minimum keeps a blur of 0 from dividing by zero.
    float spread = std::max(blur, 0.5f);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Sampling the shape at the point moved back by the offset makes the shadow appear
            // moved forward by it.
            Vec2 p{x + 0.5f - offset.x, y + 0.5f - offset.y};
            float d = shape(p);
            // At three spreads the falloff is about 0.00001, far too faint to show.
            if (d > spread * 3.0f) continue;
            float cover = 0.5f * std::erfc(d / spread);
            image.BlendOver(x, y, color, cover);
        }
    }
}

void Painter::Glow(const Shape& shape, float radius, Color color) { Shadow(shape, {0, 0}, radius, color); }

namespace Paints {

Paint Solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint Vertical(float top, float bottom, Color c0, Color c1) {
    // top and bottom must differ; beyond them the end colours continue.
    return [=](Vec2 p) { return Mix(c0, c1, std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f)); };
}

Paint Linear(Vec2 a, Vec2 b, Color c0, Color c1) {
    Vec2 ab = b - a;
    float len2 = Dot(ab, ab);
    return [=](Vec2 p) { return Mix(c0, c1, std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f)); };
}

Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) { return Mix(inner, outer, std::clamp(Length(p - centre) / radius, 0.0f, 1.0f)); };
}

}  // namespace Paints
