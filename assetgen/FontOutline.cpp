/*
 * Reads a font file with stb_truetype and turns text into a distance function. Layout walks the
 * characters with a pen in font units and asks Glyph for each outline as flattened polygons; Fit
 * then measures them all, scales them into the box and returns a shape that keeps them alive.
 * Nothing on that path checks whether the font loaded, so Loaded() must be true before Fit is
 * called.
 */
#include "FontOutline.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include <stb/stb_truetype.h>

namespace {

constexpr int curveSteps = 12;

stbtt_fontinfo* Info(void* p) { return static_cast<stbtt_fontinfo*>(p); }

}  // namespace

FontOutline::FontOutline(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // stb keeps a pointer into this buffer, not a copy, so bytes must stay unchanged for as long
    // as the object lives.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto* font = new stbtt_fontinfo{};
    info = font;
    // Emptiness is tested first so that stb never reads an empty buffer. An unreadable file
    // therefore ends as Loaded() == false, not as an exception.
    loaded = !bytes.empty() && stbtt_InitFont(font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) != 0;
}

FontOutline::~FontOutline() { delete Info(info); }

// Font units have y up; sprites have y down, so y is negated here.
PolygonShape FontOutline::Glyph(int glyph, float penX, float slant) const {
    stbtt_vertex* v = nullptr;
    int count = stbtt_GetGlyphShape(Info(info), glyph, &v);
    PolygonShape shape;
    std::vector<Vec2> contour;
    Vec2 last{};
    // Slant works on the font's upward y, before the flip: at 0.12 a point 700 units up moves 84
    // to the right and the baseline stays put.
    auto place = [&](float x, float y) { return Vec2{penX + x + slant * y, -y}; };
    for (int i = 0; i < count; ++i) {
        Vec2 to = place(v[i].x, v[i].y);
        // A move starts a new contour, so the one collected so far is handed over here; the last
        // one follows after the loop. On the first move it is still empty.
        if (v[i].type == STBTT_vmove) {
            shape.AddContour(contour);
            contour.clear();
            contour.push_back(to);
        } else if (v[i].type == STBTT_vline) {
            contour.push_back(to);
        } else {
            Vec2 c1 = place(v[i].cx, v[i].cy);
            Vec2 c2 = v[i].type == STBTT_vcubic ? place(v[i].cx1, v[i].cy1) : c1;
            // Starts at 1 because the curve's first point is already in the contour, and ends at t
            // = 1, exactly on its end point.
            for (int s = 1; s <= curveSteps; ++s) {
                float t = static_cast<float>(s) / curveSteps, u = 1.0f - t;
                if (v[i].type == STBTT_vcubic)
                    contour.push_back(last * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + to * (t * t * t));
                else
                    contour.push_back(last * (u * u) + c1 * (2 * u * t) + to * (t * t));
            }
        }
        last = to;
    }
    shape.AddContour(contour);
    stbtt_FreeShape(Info(info), v);
    return shape;
}

std::vector<PolygonShape> FontOutline::Layout(const std::string& text, float slant, float tracking) const {
    std::vector<PolygonShape> glyphs;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(Info(info), &ascent, &descent, &gap);
    float em = static_cast<float>(ascent - descent);
    float penX = 0.0f;
    int previous = 0;
    // One byte is one character, so multi-byte UTF-8 text won't work. Unsigned keeps codes above
    // 127 from turning negative.
    for (unsigned char ch : text) {
        int glyph = stbtt_FindGlyphIndex(Info(info), ch);
        if (previous != 0) penX += stbtt_GetGlyphKernAdvance(Info(info), previous, glyph);
        PolygonShape shape = Glyph(glyph, penX, slant);
        // A space has no outline and is left out, but the pen still advances below.
        if (!shape.Empty()) glyphs.push_back(std::move(shape));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(Info(info), glyph, &advance, &bearing);
        penX += advance + tracking * em;
        previous = glyph;
    }
    return glyphs;
}

Shape FontOutline::Fit(const std::string& text, const Rect& box, float slant, float tracking) const {
    // Shared ownership lets the returned function, and every copy of it, use the outlines after
    // Fit has returned.
    auto glyphs = std::make_shared<std::vector<PolygonShape>>(Layout(text, slant, tracking));
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const PolygonShape& g : *glyphs) {
        Rect b = g.Bounds();
        lo = {std::min(lo.x, b.Left()), std::min(lo.y, b.Top())};
        hi = {std::max(hi.x, b.Right()), std::max(hi.y, b.Bottom())};
    }
    // The smaller ratio keeps the proportions: text of 2000 x 500 units in a 460 x 80 box gives
    // 0.23 and 0.16, so it becomes 320 x 80. The text needs at least one visible glyph to have
    // bounds.
    float scale = std::min(box.w / (hi.x - lo.x), box.h / (hi.y - lo.y));
    Vec2 centre = box.Center();
    Vec2 offset = centre - (lo + hi) * 0.5f * scale;
    for (PolygonShape& g : *glyphs) g.Transform(scale, offset);
    return [glyphs](Vec2 p) {
        float d = 1e9f;
        for (const PolygonShape& g : *glyphs) d = std::min(d, g.Distance(p));
        return d;
    };
}
