/*
 * Builds a pointing hand from capsules, circles and boxes merged into one distance function,
 * paints it with a cuff, and writes it with a pivot at the fingertip.
 */
#include "HandArt.h"

#include <algorithm>

#include "Painter.h"
#include "Palette.h"
#include "SampledField.h"

namespace {

constexpr int width = 160;
constexpr int height = 210;
// Must follow the index finger in Hand: its capsule starts at y 30 with radius 15, so the tip is
// at about y 16.
constexpr Vec2 fingertip{62, 16};

// Index finger up, the other three curled into the fist, thumb out to the left.
float Hand(Vec2 p) {
    float index = Sdf::Capsule(p, {62, 30}, {62, 112}, 15);
    float palm = Sdf::Box(p, {48, 98, 96, 80}, 26);
    float knuckles = std::min({Sdf::Circle(p, {92, 106}, 14), Sdf::Circle(p, {117, 110}, 13), Sdf::Circle(p, {137, 116}, 11)});
    float thumb = Sdf::Capsule(p, {58, 150}, {30, 122}, 13);
    // Fingers and thumb meet each other with hard edges, but blend softly into the palm.
    return Sdf::SmoothUnion(std::min({index, knuckles, thumb}), palm, 5.0f);
}

float Cuff(Vec2 p) { return Sdf::Box(p, {58, 170, 82, 30}, 8); }

Image Pointer() {
    Image image(width, height);
    Painter painter(image);
    SampledField hand(Hand, width, height);
    Shape shape = hand.AsShape();
    Color ink = Palette::ink;
    // Hand and cuff share one silhouette, so shadow and outline run round both without a seam.
    auto whole = [&](Vec2 p) { return std::min(shape(p), Cuff(p)); };
    painter.Shadow(Sdf::Grow(whole, 5.0f), {4, 6}, 4.0f, Gray(0.0f, 0.35f));
    painter.Fill(Sdf::Grow(whole, 5.0f), ink);
    painter.Fill(shape, Paints::Linear({40, 40}, {150, 180}, Gray(1.0f), Hex(0xDCE0F2)));
    // Creases between the folded fingers and along the thumb.
    auto crease = [&](Vec2 a, Vec2 b) {
        // The max keeps only the part of the line at least 3 pixels inside the hand, so creases
        // never touch the outline.
        painter.Fill([&](Vec2 p) { return std::max(Sdf::Capsule(p, a, b, 1.8f), shape(p) + 3.0f); }, WithAlpha(ink, 0.55f));
    };
    crease({78, 100}, {78, 126});
    crease({105, 104}, {105, 124});
    crease({128, 110}, {128, 126});
    crease({56, 142}, {70, 131});
    painter.Fill([&](Vec2 p) { return Sdf::Capsule(p, {56, 34}, {56, 72}, 4); }, Gray(1.0f, 0.85f));
    painter.Fill(Cuff, Paints::Vertical(170, 200, Lighten(Palette::blue, 0.2f), Darken(Palette::blue, 0.15f)));
    painter.Fill([](Vec2 p) { return Sdf::Box(p, {66, 176, 66, 5}, 2.5f); }, Gray(1.0f, 0.35f));
    return image;
}

}  // namespace

void WriteHandSprite(SpriteWriter& writer) {
    // The pivot is a fraction of the image with y counted from the bottom: 62 / 160 = 0.39 and 1 -
    // 16 / 210 = 0.92.
    Vec2 pivot{fingertip.x / width, 1.0f - fingertip.y / height};
    writer.Write("hand_pointer", Pointer(), pivot);
}
