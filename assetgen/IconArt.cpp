/*
 * Each icon is a function from a point to its distance from the icon's edge, negative inside,
 * built by joining parts with min and cutting holes with Subtract. WhiteIcon turns such a function
 * into a finished picture, while the gem and the crown paint their own coloured layers. Painting
 * composites over what is already there, so every picture goes from back to front: shadow, white,
 * then colour. WriteIconSprites renders the whole set and hands each picture to the writer under
 * its sprite name.
 */
#include "IconArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Palette.h"
#include "SampledField.h"

namespace {

constexpr int iconSize = 128;
constexpr float pi = std::numbers::pi_v<float>;
constexpr float degrees = pi / 180.0f;

// Both passes draw from one SampledField of the shape. The shadow reaches three blurs, 9 pixels,
// beyond the edge and sits 4 lower, so a shape that goes below about y = 115 has its shadow cut
// off by the canvas.
Image WhiteIcon(const Shape& shape) {
    Image image(iconSize, iconSize);
    Painter painter(image);
    SampledField field(shape, iconSize, iconSize);
    Shape cached = field.AsShape();
    painter.Shadow(cached, {0, 4}, 3.0f, WithAlpha(Palette::ink, 0.35f));
    painter.Fill(cached, Gray(1.0f));
    return image;
}

float Box(Vec2 p, float x, float y, float w, float h, float r) { return Sdf::Box(p, {x, y, w, h}, r); }

float Pause(Vec2 p) { return std::min(Box(p, 34, 26, 22, 76, 7), Box(p, 72, 26, 22, 76, 7)); }

// Subtracting 7 from the distance pushes the edge 7 pixels outward and rounds the corners, so the
// left side given as x = 46 is drawn at 39. The same trick rounds the other polygons here.
float Play(Vec2 p) { return Sdf::Polygon(p, {{46, 34}, {46, 94}, {98, 64}}) - 7.0f; }

float Home(Vec2 p) {
    float roof = Sdf::Polygon(p, {{64, 24}, {108, 62}, {20, 62}}) - 5.0f;
    float body = Box(p, 30, 56, 68, 52, 8);
    float chimney = Box(p, 82, 28, 13, 28, 3);
    // The door runs down to y = 118, past the body's end at 108, so its rounded lower corners fall
    // outside and the opening meets the ground square.
    float door = Box(p, 54, 78, 20, 40, 6);
    return Sdf::Subtract(std::min({roof, body, chimney}), door);
}

// With y pointing down, angles grow clockwise from the right: 90 degrees is the bottom and -90 the
// top.
Vec2 OnCircle(Vec2 c, float radius, float angle) { return {c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius}; }

// A clockwise arrow round a circle with its head entering the gap at the top.
float Restart(Vec2 p) {
    Vec2 c{64, 66};
    // Clockwise from -50 to -125 degrees is a sweep of 285, which leaves a 75-degree gap centred
    // near the top.
    float radius = 34.0f, from = -50 * degrees, to = -125 * degrees;
    float ring = Sdf::Arc(p, c, radius, 14.0f, from, to);
    Vec2 end = OnCircle(c, radius, to);
    // The tangent in the direction of growing angle, so the head points clockwise into the gap;
    // out is the radial direction, across the stroke.
    Vec2 along{-std::sin(to), std::cos(to)};
    Vec2 out{std::cos(to), std::sin(to)};
    // The tip lies 24 pixels ahead of the ring's end and the base 2 behind it, so head and ring
    // overlap without a seam.
    float head = Sdf::Polygon(p, {end + along * 24.0f, end + out * 21.0f - along * 2.0f, end - out * 21.0f - along * 2.0f}) - 2.0f;
    return std::min(ring, head);
}

float Speaker(Vec2 p) {
    float box = Box(p, 18, 48, 24, 32, 4);
    // The cone starts at x = 36, inside the box that ends at 42, so the two join as one
    // silhouette.
    float cone = Sdf::Polygon(p, {{36, 50}, {64, 26}, {64, 102}, {36, 78}}) - 3.0f;
    return std::min(box, cone);
}

float SoundOn(Vec2 p) {
    Vec2 c{62, 64};
    float waves = std::min(Sdf::Arc(p, c, 22, 9, -48 * degrees, 48 * degrees), Sdf::Arc(p, c, 40, 9, -50 * degrees, 50 * degrees));
    return std::min(Speaker(p), waves);
}

float SoundOff(Vec2 p) {
    float cross = std::min(Sdf::Capsule(p, {82, 50}, {110, 78}, 6), Sdf::Capsule(p, {110, 50}, {82, 78}, 6));
    return std::min(Speaker(p), cross);
}

float Share(Vec2 p) {
    Vec2 a{90, 32}, b{36, 64}, c{90, 96};
    float dots = std::min({Sdf::Circle(p, a, 15), Sdf::Circle(p, b, 15), Sdf::Circle(p, c, 15)});
    float links = std::min(Sdf::Capsule(p, b, a, 5.5f), Sdf::Capsule(p, b, c, 5.5f));
    return std::min(dots, links);
}

float Rate(Vec2 p) { return Sdf::Star(p, {64, 68}, 50, 21, 5, 0.0f) - 5.0f; }

float Leaderboard(Vec2 p) {
    float steps = std::min({Box(p, 45, 50, 38, 58, 5), Box(p, 8, 70, 34, 38, 5), Box(p, 86, 82, 34, 26, 5)});
    float star = Sdf::Star(p, {64, 26}, 17, 7.5f, 5, 0.0f) - 2.0f;
    return std::min(steps, star);
}

float Shop(Vec2 p) {
    float body = Sdf::Polygon(p, {{30, 52}, {98, 52}, {104, 104}, {24, 104}}) - 6.0f;
    // From pi to two pi is the upper half of the circle. Its ends, at x = 43 and 85, stand right
    // above the two holes.
    float handle = Sdf::Arc(p, {64, 48}, 21, 9, pi, 2.0f * pi);
    float holes = std::min(Sdf::Circle(p, {43, 62}, 5), Sdf::Circle(p, {85, 62}, 5));
    return Sdf::Subtract(std::min(body, handle), holes);
}

float Video(Vec2 p) {
    float body = Box(p, 12, 34, 76, 60, 13);
    float lens = Sdf::Polygon(p, {{84, 58}, {114, 40}, {114, 88}, {84, 70}}) - 3.0f;
    float play = Sdf::Polygon(p, {{40, 50}, {40, 78}, {64, 64}}) - 2.0f;
    return Sdf::Subtract(std::min(body, lens), play);
}

float Close(Vec2 p) { return std::min(Sdf::Capsule(p, {36, 36}, {92, 92}, 11), Sdf::Capsule(p, {92, 36}, {36, 92}, 11)); }

// Eight teeth: the point is turned into the sector of its nearest tooth and
// measured against one upright tooth.
float Gear(Vec2 p) {
    Vec2 c{64, 64};
    const float step = 2.0f * pi / 8.0f;
    // The quarter turn makes angle 0 point straight up, where the one modelled tooth stands.
    float angle = std::atan2(p.y - c.y, p.x - c.x) + pi / 2.0f;
    // A point level with the centre on its right has angle pi/2, which is sector 2, and is turned
    // back 90 degrees to the top. Sectors -2 and 6 differ by a full turn, so the jump in atan2 on
    // the left leaves no seam.
    float sector = std::round(angle / step);
    Vec2 q = Rotate(p, c, -sector * step);
    // The tooth spans y = 10 to 40 and the wheel's top is at 26, so 16 pixels stick out and the
    // rest is buried in the wheel.
    float tooth = Box(q, 52, 10, 24, 30, 5);
    float wheel = Sdf::Circle(p, c, 38);
    return Sdf::Subtract(std::min(wheel, tooth), Sdf::Circle(p, c, 15));
}

// Growing the glyph by 1.5 pixels on every side thickens its strokes by 3, bringing it nearer the
// weight of the drawn icons.
Image Question(const FontOutline& font) {
    SampledField letter(font.Fit("?", {34, 12, 60, 104}), iconSize, iconSize);
    return WhiteIcon(Sdf::Grow(letter.AsShape(), 1.5f));
}

Image Gem() {
    Image image(iconSize, iconSize);
    Painter painter(image);
    std::vector<Vec2> outline{{34, 28}, {94, 28}, {116, 54}, {64, 110}, {12, 54}};
    auto gem = [&](Vec2 p) { return Sdf::Polygon(p, outline); };
    // The outline grown by 5 pixels is filled white first; the facets later cover only the
    // original outline, which leaves a white border.
    painter.Shadow(Sdf::Grow(gem, 5.0f), {0, 4}, 3.0f, WithAlpha(Palette::ink, 0.35f));
    painter.Fill(Sdf::Grow(gem, 5.0f), Gray(1.0f));
    Color base = Palette::cyan;
    // The six facets share corners and tile the outline exactly: three along the top down to y =
    // 54, and three meeting at the bottom point.
    const std::vector<std::vector<Vec2>> facets{
        {{34, 28}, {64, 28}, {44, 54}, {12, 54}},  {{64, 28}, {84, 54}, {44, 54}},
        {{64, 28}, {94, 28}, {116, 54}, {84, 54}}, {{12, 54}, {44, 54}, {64, 110}},
        {{44, 54}, {84, 54}, {64, 110}},           {{84, 54}, {116, 54}, {64, 110}}};
    // One entry for each facet, in the same order; positive values lighten the base colour and
    // negative ones darken it.
    const float light[] = {0.35f, 0.6f, 0.15f, 0.0f, 0.25f, -0.3f};
    for (size_t i = 0; i < facets.size(); ++i) {
        Color c = light[i] >= 0 ? Lighten(base, light[i]) : Darken(base, -light[i]);
        // Two facets that merely touched would each cover half of a pixel on their common edge,
        // letting a quarter of the white through. Growing each by half a pixel gives full coverage
        // there, and the max with the gem keeps that growth inside the outline.
        painter.Fill([&](Vec2 p) { return std::max(Sdf::Polygon(p, facets[i]) - 0.5f, gem(p)); }, c);
    }
    painter.Fill([](Vec2 p) { return Sdf::Star(p, {48, 40}, 10, 3, 4, 0.0f); }, Gray(1.0f, 0.9f));
    return image;
}

Image Crown() {
    Image image(iconSize, iconSize);
    Painter painter(image);
    DrawCrown(painter, {64, 66}, 1.0f);
    return image;
}

}  // namespace

// The crown is laid out on a 128-pixel square around its centre and scaled.
void DrawCrown(Painter& painter, Vec2 centre, float scale) {
    // Takes a canvas point back to the layout square, where the centre is (64, 64). It divides by
    // scale, so scale must not be zero.
    auto local = [centre, scale](Vec2 p) { return (p - centre) / scale + Vec2{64, 64}; };
    std::vector<Vec2> points{{20, 92}, {14, 40}, {42, 64}, {64, 28}, {86, 64}, {114, 40}, {108, 92}};
    auto body = [=](Vec2 p) {
        Vec2 q = local(p);
        float crown = Sdf::Polygon(q, points) - 2.0f;
        float band = Sdf::Box(q, {18, 84, 92, 20}, 5);
        float balls = std::min({Sdf::Circle(q, {14, 38}, 8), Sdf::Circle(q, {64, 25}, 9), Sdf::Circle(q, {114, 38}, 8)});
        // Distances measured in the layout are multiplied by scale to become canvas pixels again;
        // without this the antialiased edge would grow wider or narrower with the crown.
        return std::min({crown, band, balls}) * scale;
    };
    // These are layout rows 24 and 104, the latter being the bottom of the band; the tips of the
    // balls above row 24 just keep the first colour.
    float top = centre.y - 40 * scale, bottom = centre.y + 40 * scale;
    painter.Shadow(Sdf::Grow(body, 5 * scale), {0, 4 * scale}, 3 * scale, WithAlpha(Palette::ink, 0.35f));
    painter.Fill(Sdf::Grow(body, 5 * scale), Gray(1.0f));
    painter.Fill(body, Paints::Vertical(top, bottom, Hex(0xFFEA8A), Hex(0xFFA41C)));
    auto band = [=](Vec2 p) { return Sdf::Box(local(p), {18, 84, 92, 20}, 5) * scale; };
    // The band is part of the body already and is painted again with a darker gradient, which
    // starts at its own top edge, layout row 84.
    painter.Fill(band, Paints::Vertical(centre.y + 20 * scale, bottom, Hex(0xFFC23A), Hex(0xE58A10)));
    const Vec2 jewels[] = {{40, 94}, {64, 94}, {88, 94}};
    const Color colours[] = {Palette::red, Palette::cyan, Palette::red};
    for (int i = 0; i < 3; ++i)
        painter.Fill([&](Vec2 p) { return Sdf::Circle(local(p), jewels[i], 5.5f) * scale; }, colours[i]);
    // A half-transparent streak of light on the left side, painted last so that it lies over the
    // gold.
    painter.Fill([=](Vec2 p) { return Sdf::Capsule(local(p), {28, 56}, {34, 76}, 3.5f) * scale; }, Gray(1.0f, 0.55f));
}

// Only the question mark needs the font; the plain functions convert to Shape when passed to
// WhiteIcon.
void WriteIconSprites(SpriteWriter& writer, const FontOutline& font) {
    writer.Write("icon_pause", WhiteIcon(Pause));
    writer.Write("icon_play", WhiteIcon(Play));
    writer.Write("icon_home", WhiteIcon(Home));
    writer.Write("icon_restart", WhiteIcon(Restart));
    writer.Write("icon_sound_on", WhiteIcon(SoundOn));
    writer.Write("icon_sound_off", WhiteIcon(SoundOff));
    writer.Write("icon_share", WhiteIcon(Share));
    writer.Write("icon_rate", WhiteIcon(Rate));
    writer.Write("icon_leaderboard", WhiteIcon(Leaderboard));
    writer.Write("icon_tutorial", Question(font));
    writer.Write("icon_shop", WhiteIcon(Shop));
    writer.Write("icon_video", WhiteIcon(Video));
    writer.Write("icon_close", WhiteIcon(Close));
    writer.Write("icon_settings", WhiteIcon(Gear));
    writer.Write("icon_gem", Gem());
    writer.Write("icon_crown", Crown());
}
