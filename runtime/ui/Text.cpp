#include "runtime/ui/Text.h"

#include <cmath>
#include <filesystem>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/ui/Canvas.h"

REGISTER_COMPONENT(Text)

namespace fs = std::filesystem;

void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", text);
    f("fontSize", fontSize);
    f("alignment", alignment);
    f("fontPath", fontPath);
    f("lineSpacing", lineSpacing);
    f("wrap", wrap);
}

std::string Text::ResolvedFontPath() const {
    if (fontPath.empty()) return kDefaultFontPath;
    // A path from the root is taken as it is, without parsing it: this runs
    // for every text laid out, every frame.
    if (fontPath.front() == '/') return fontPath;
    fs::path p(fontPath);
    std::error_code ec;
    if (p.is_relative() && !fs::exists(p, ec)) return (fs::path(Resources::AssetsDir()) / p).string();
    return fontPath;
}

TextLayoutSettings Text::LayoutFor(float canvasScale, const RectFrame& frame) const {
    // Drawn at the canvas's pixel size so it is sharp on screen; the element's
    // own scale (a popping score) stretches the picture instead of redrawing it.
    TextLayoutSettings s;
    s.text = text;
    s.fontPath = ResolvedFontPath();
    s.pixelSize = std::max(1, (int)std::lround(fontSize * canvasScale));
    s.lineSpacing = lineSpacing;
    s.wrapWidth = wrap ? std::max(1, (int)std::floor(frame.size.x * canvasScale + 0.5f)) : 0;
    s.alignment = alignment;
    return s;
}

// preferredSize measures a text instead of drawing it; the drawing that
// follows a measure of the same layout is the texture that measure stands
// for, shown at the scale it was measured at.
Texture2D* Text::Rasterized(float canvasScale, const RectFrame& frame) {
    TextLayoutSettings s = LayoutFor(canvasScale, frame);
    const bool measuredLast = hasMeasure;   // since the last drawing
    hasMeasure = false;
    if (!measuredLast && hasLayout && s == laidOut) return image.get();
    TextLayout::Rasterize(s, image);
    imageScale = measuredLast && s == measured ? measuredScale : canvasScale;
    laidOut = s;
    hasLayout = true;
    return image.get();
}

// Measured, not drawn: a layout asks for the size every frame, and a frame
// that draws nothing (headless) needs no pixels. The size is the texture's
// that the drawing makes.
Vector2 Text::preferredSize() {
    Canvas* canvas = GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1;
    TextLayoutSettings s = LayoutFor(scale, frame());
    if (!hasMeasure && hasLayout && s == laidOut)
        return image ? Vector2{image->width() / scale, image->height() / scale} : Vector2{};
    if (!hasMeasure || !(s == measured)) {
        measuredAny = TextLayout::Measure(s, measuredWidth, measuredHeight);
        measured = s;
        measuredScale = scale;
        hasMeasure = true;
    }
    return measuredAny ? Vector2{measuredWidth / scale, measuredHeight / scale} : Vector2{};
}

void Text::Draw(const UIDrawContext& ctx) {
    Color c = DrawColor(ctx.groupAlpha);
    if (c.a <= 0 || text.empty()) return;
    RectFrame f = frame();
    Texture2D* t = Rasterized(ctx.canvasScale, f);
    if (!t) return;
    Vector2 block{t->width() / imageScale, t->height() / imageScale};
    int h = HorizontalPart(alignment), v = VerticalPart(alignment);
    Vector2 lo;
    lo.x = h == 0 ? f.min.x : (h == 1 ? f.min.x + (f.size.x - block.x) / 2 : f.max().x - block.x);
    lo.y = v == 0 ? f.max().y - block.y : (v == 1 ? f.min.y + (f.size.y - block.y) / 2 : f.min.y);
    UIDraw::Quad(ctx, f.toScreen, lo, lo + block, t, {}, c);
}
