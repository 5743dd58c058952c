#include "BlockArt.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"

namespace {

constexpr int cellPixels = 100;
constexpr float blockInset = 4.0f;   // leaves an 8-pixel gutter between neighbours

Rect CellBlockRect() { return Rect{0, 0, cellPixels, cellPixels}.Inset(blockInset); }

// Light comes from the top left: the top facet is the brightest, the bottom the darkest.
Paint FacetPaint(const Rect& r, Color base) {
    Color top = Lighten(base, 0.45f), left = Lighten(base, 0.18f);
    Color right = Darken(base, 0.16f), bottom = Darken(base, 0.34f);
    Vec2 c = r.Center();
    return [=](Vec2 p) {
        Vec2 q = p - c;
        float ax = std::fabs(q.x), ay = std::fabs(q.y);
        float towardVertical = std::clamp(0.5f + (ay - ax) / 1.5f, 0.0f, 1.0f);
        Color vertical = q.y < 0 ? top : bottom;
        Color horizontal = q.x < 0 ? left : right;
        return Mix(horizontal, vertical, towardVertical);
    };
}

Image Canvas() { return Image(cellPixels, cellPixels); }

Image BlockSprite(Color base) {
    Image image = Canvas();
    Painter painter(image);
    DrawBlock(painter, CellBlockRect(), base);
    return image;
}

Image EmptyCell() {
    Image image = Canvas();
    Painter painter(image);
    Rect r = CellBlockRect();
    Shape slot = Sdf::RoundBox(r, 12.0f);
    // A slot pressed into the board: darker at the top where its wall shades it.
    painter.Fill(slot, Paints::Vertical(r.Top(), r.Bottom(), Darken(Palette::cellFace, 0.22f), Palette::cellFace));
    painter.Fill([&](Vec2 p) { return std::fabs(slot(p) + 1.0f) - 1.0f; },
                 Paints::Vertical(r.Top(), r.Bottom(), WithAlpha(Palette::cellRim, 0.15f), WithAlpha(Palette::cellRim, 0.9f)));
    return image;
}

Image Highlight() {
    Image image = Canvas();
    Painter painter(image);
    Rect r = CellBlockRect();
    Shape lit = Sdf::RoundBox(r, 12.0f);
    // Bright at the rim and fading inwards, as if the cell were lit from below.
    painter.Fill(lit, [&](Vec2 p) {
        float depth = -lit(p);
        return Mix(Hex(0xF2FCFF, 0.95f), Hex(0x8FE6FF, 0.42f), 1.0f - std::exp(-depth / 10.0f));
    });
    painter.Stroke(Sdf::Grow(lit, -2.5f), 4.0f, Gray(1.0f));
    return image;
}

Image Preview() {
    Image image = Canvas();
    Painter painter(image);
    Rect r = CellBlockRect();
    Shape ghost = Sdf::RoundBox(r, 12.0f);
    painter.Fill(ghost, Gray(1.0f, 0.32f));
    painter.Stroke(Sdf::Grow(ghost, -2.5f), 5.0f, Gray(1.0f, 0.9f));
    return image;
}

Image SpawnPoint() {
    Image image(260, 260);
    Painter painter(image);
    Rect r = Rect{0, 0, 260, 260}.Inset(6.0f);
    Shape slot = Sdf::RoundBox(r, 36.0f);
    painter.Fill(slot, Gray(1.0f, 0.045f));
    painter.Stroke(Sdf::Grow(slot, -2.0f), 3.0f, Gray(1.0f, 0.10f));
    return image;
}

// The dark tray under the 8 x 8 cells, 20 pixels wider than the cells on each side.
Image BoardFrame() {
    Image image(840, 840);
    Painter painter(image);
    Rect r{0, 0, 840, 840};
    Shape tray = Sdf::RoundBox(r.Inset(1.0f), 30.0f);
    painter.Fill(tray, WithAlpha(Palette::boardPanel, 0.9f));
    painter.Stroke(Sdf::Grow(tray, -2.0f), 3.0f, WithAlpha(Palette::cellRim, 0.55f));
    return image;
}

}  // namespace

void DrawBlock(Painter& painter, const Rect& r, Color base) {
    float size = std::min(r.w, r.h);
    float radius = size * 0.13f, bevel = size * 0.12f;
    auto outer = [r, radius](Vec2 p) { return Sdf::Box(p, r, radius); };
    Rect face = r.Inset(bevel);
    auto inner = [face, radius](Vec2 p) { return Sdf::Box(p, face, radius * 0.55f); };

    painter.Fill(outer, FacetPaint(r, base));
    painter.Fill(inner, Paints::Vertical(face.Top(), face.Bottom(), Lighten(base, 0.10f), Darken(base, 0.04f)));
    // A hairline of shade along the outer edge keeps touching blocks apart.
    float line = std::max(1.0f, size * 0.015f);
    painter.Fill([&](Vec2 p) { return std::fabs(outer(p) + line * 0.5f) - line * 0.5f; }, WithAlpha(Darken(base, 0.55f), 0.45f));
    // Gloss: a short bar and a dot in the top-left corner of the face.
    Vec2 a{face.x + face.w * 0.16f, face.y + face.h * 0.17f};
    Vec2 b{face.x + face.w * 0.46f, face.y + face.h * 0.17f};
    float glossRadius = face.h * 0.065f;
    painter.Fill([&](Vec2 p) { return Sdf::Capsule(p, a, b, glossRadius); }, Gray(1.0f, 0.55f));
    painter.Fill([&](Vec2 p) { return Sdf::Circle(p, {face.x + face.w * 0.16f, face.y + face.h * 0.36f}, glossRadius); },
                 Gray(1.0f, 0.45f));
}

void WriteBlockSprites(SpriteWriter& writer) {
    writer.Write("block", BlockSprite(Gray(0.93f)));
    writer.Write("piece1", BlockSprite(Palette::gold));
    writer.Write("block_red", BlockSprite(Palette::red));
    writer.Write("block_orange", BlockSprite(Palette::orange));
    writer.Write("block_yellow", BlockSprite(Palette::yellow));
    writer.Write("block_green", BlockSprite(Palette::green));
    writer.Write("block_cyan", BlockSprite(Palette::cyan));
    writer.Write("block_blue", BlockSprite(Palette::blue));
    writer.Write("block_purple", BlockSprite(Palette::purple));
    writer.Write("cell_empty", EmptyCell());
    writer.Write("highlight", Highlight());
    writer.Write("preview", Preview());
    writer.Write("spawn_point", SpawnPoint());
    writer.Write("board_frame", BoardFrame());
}
