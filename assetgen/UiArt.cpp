/*
 * Paints interface sprites from signed distance shapes, negative inside, back to front onto a new
 * image for each sprite. WriteUiSprites runs the painters and hands each image to the writer under
 * its sprite name. For the ribbon, the constructor derives the right tail and both folds from the
 * left tail, the call operator joins the parts into one outline for the shadow, and
 * DrawRibbonTails has to run before the band is painted over the tails' inner ends.
 */
#include "UiArt.h"

#include <algorithm>
#include <cmath>

#include "Painter.h"
#include "Palette.h"

namespace {


// A pill that stands on a darker lip; pressing it sinks the face onto the lip.
Image Button(bool pressed) {
    Image image(320, 128);
    Painter painter(image);
    float sink = pressed ? 6.0f : 0.0f;
    // Body and face move down together, but the body gets shorter by the same amount, so its
    // bottom stays at 108. The face ends at 96 when released and 102 when pressed, which narrows
    // the visible lip from 12 pixels to 6.
    Rect body{10, 8 + sink, 300, 100 - sink};
    Rect face{10, 8 + sink, 300, 88};
    painter.Shadow(Sdf::RoundBox(body, 50), {0, pressed ? 3.0f : 7.0f}, 6.0f, Gray(0.0f, 0.35f));
    painter.Fill(Sdf::RoundBox(body, 50), Gray(0.66f));
    float top = pressed ? 0.90f : 1.0f, bottom = pressed ? 0.80f : 0.88f;
    painter.Fill(Sdf::RoundBox(face, 44), Paints::Vertical(face.Top(), face.Bottom(), Gray(top), Gray(bottom)));
    painter.Fill([&](Vec2 p) { return Sdf::Capsule(p, {52, face.y + 20}, {268, face.y + 20}, 8); }, Gray(1.0f, 0.55f));
    return image;
}

Image Panel() {
    Image image(600, 720);
    Painter painter(image);
    Rect r = Rect{0, 0, 600, 720}.Inset(12.0f);
    r.h -= 6.0f;
    Shape body = Sdf::RoundBox(r, 44);
    painter.Shadow(body, {0, 8}, 6.0f, Gray(0.0f, 0.45f));
    painter.Fill(body, Paints::Vertical(r.Top(), r.Bottom(), Palette::panelTop, Palette::panelBottom));
    painter.Stroke(Sdf::Grow(body, -3.5f), 7.0f, Palette::panelBorder);
    painter.Stroke(Sdf::Grow(body, -9.0f), 2.0f, Gray(1.0f, 0.12f));
    return image;
}

Image Overlay() {
    Image image(8, 8);
    // A constant distance far below zero puts every pixel deep inside the shape, so the square is
    // filled right to its borders.
    Painter(image).Fill([](Vec2) { return -1e6f; }, Gray(1.0f));
    return image;
}

// The title banner of popups: a front band over two notched tails.
Image RibbonSprite() {
    Image image(560, 130);
    Painter painter(image);
    Color front = Palette::ribbon;
    Ribbon ribbon({{6, 38}, {100, 38}, {100, 114}, {6, 114}, {30, 76}}, 560, {70, 12, 420, 82}, 6);
    Rect band = ribbon.band;
    painter.Shadow(ribbon, {0, 5}, 4.0f, Gray(0.0f, 0.35f));
    DrawRibbonTails(painter, ribbon, front);
    painter.Fill(Sdf::RoundBox(band, 6), Paints::Vertical(band.Top(), band.Bottom(), Lighten(front, 0.18f), Darken(front, 0.06f)));
    painter.Fill([&](Vec2 p) { return Sdf::Box(p, {band.x + 12, band.y + 8, band.w - 24, 10}, 5); }, Gray(1.0f, 0.25f));
    painter.Fill([&](Vec2 p) { return Sdf::Box(p, {band.x, band.Bottom() - 8, band.w, 8}, 3); }, WithAlpha(Darken(front, 0.35f), 0.6f));
    return image;
}

Image ScoreBox() {
    Image image(300, 110);
    Painter painter(image);
    Shape box = Sdf::RoundBox(Rect{0, 0, 300, 110}.Inset(3.0f), 30);
    painter.Fill(box, Gray(0.0f, 0.28f));
    painter.Stroke(Sdf::Grow(box, -1.0f), 2.0f, Gray(1.0f, 0.12f));
    return image;
}

Image ProgressBack() {
    Image image(520, 44);
    Painter painter(image);
    Rect r = Rect{0, 0, 520, 44}.Inset(1.0f);
    Shape pill = Sdf::RoundBox(r, 21);
    painter.Fill(pill, Paints::Vertical(r.Top(), r.Bottom(), Darken(Palette::boardPanel, 0.3f), Palette::boardPanel));
    painter.Stroke(Sdf::Grow(pill, -1.0f), 2.0f, Palette::cellRim);
    return image;
}

// Same size as the back so the two line up; the filled part sits inside its rim.
Image ProgressFill() {
    Image image(520, 44);
    Painter painter(image);
    Rect r = Rect{0, 0, 520, 44}.Inset(5.0f);
    Shape pill = Sdf::RoundBox(r, 17);
    painter.Fill(pill, Paints::Linear({r.Left(), 0}, {r.Right(), 0}, Palette::progressStart, Palette::progressEnd));
    // Intersects the pill with its lowest 8 pixels, so the shade follows the rounded ends.
    painter.Fill([&](Vec2 p) { return std::max(pill(p), r.Bottom() - 8.0f - p.y); }, Gray(0.0f, 0.15f));
    painter.Fill([&](Vec2 p) { return Sdf::Capsule(p, {r.Left() + 14, r.y + 9}, {r.Right() - 14, r.y + 9}, 3.5f); },
                 Gray(1.0f, 0.5f));
    return image;
}

}  // namespace

namespace {
// Keeps the point order, so an index means the same corner on both sides, but the mirrored outline
// turns the other way.
std::vector<Vec2> Mirrored(const std::vector<Vec2>& points, float width) {
    std::vector<Vec2> out;
    for (Vec2 v : points) out.push_back({width - v.x, v.y});
    return out;
}
}  // namespace

Ribbon::Ribbon(std::vector<Vec2> tail, float width, Rect band, float radius)
    : leftTail(std::move(tail)), band(band), radius(radius) {
    // Reads leftTail because tail has already been moved from.
    rightTail = Mirrored(leftTail, width);
    // Relies on the order of the tail's points: 1 is the inner top corner and 2 the inner bottom
    // one. The title ribbon gets the triangle (70, 94), (100, 94), (100, 114), which joins the
    // band's lower edge to the tail behind it.
    leftFold = {{band.x, band.Bottom()}, {leftTail[1].x, band.Bottom()}, {leftTail[1].x, leftTail[2].y}};
    rightFold = Mirrored(leftFold, width);
}

float Ribbon::operator()(Vec2 p) const {
    // The smallest distance gives the union of the parts. The title ribbon's folds lie inside its
    // tails, so leaving them out changes nothing.
    return std::min({Sdf::Polygon(p, leftTail), Sdf::Polygon(p, rightTail), Sdf::Box(p, band, radius)});
}

void DrawRibbonTails(Painter& painter, const Ribbon& ribbon, Color front) {
    painter.Fill([&](Vec2 p) { return Sdf::Polygon(p, ribbon.leftTail); }, Darken(front, 0.22f));
    painter.Fill([&](Vec2 p) { return Sdf::Polygon(p, ribbon.rightTail); }, Darken(front, 0.22f));
    painter.Fill([&](Vec2 p) { return Sdf::Polygon(p, ribbon.leftFold); }, Darken(front, 0.5f));
    painter.Fill([&](Vec2 p) { return Sdf::Polygon(p, ribbon.rightFold); }, Darken(front, 0.5f));
}

void WriteUiSprites(SpriteWriter& writer) {
    writer.Write("ui_button", Button(false));
    writer.Write("ui_button_pressed", Button(true));
    writer.Write("ui_panel", Panel());
    writer.Write("ui_overlay", Overlay());
    writer.Write("ui_ribbon", RibbonSprite());
    writer.Write("ui_score_box", ScoreBox());
    writer.Write("progress_bar_bg", ProgressBack());
    writer.Write("progress_bar_fill", ProgressFill());
}
