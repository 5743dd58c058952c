// The browser's FontRasterizer: stb_truetype over the same font file the
// desktop draws with (packed into the page). Sizes follow the desktop's
// font library: the pixel size is the em size, a line is ascent to descent
// plus the font's line gap, and a rendered line is ascent to descent tall.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "runtime/web/WebFontRasterizer.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "runtime/core/Log.h"

namespace {
struct LoadedFont {
    // info points into these bytes without copying them, so they must live as long as it does.
    std::shared_ptr<std::vector<unsigned char>> file;
    stbtt_fontinfo info{};
    float scale = 1;
    int ascent = 0, descent = 0, lineGap = 0;   // font units
};

// Fonts loaded from one path at several sizes share one copy of the file, kept for the whole run.
// A failed open isn't remembered, so the next call tries again.
std::shared_ptr<std::vector<unsigned char>> ReadFile(const std::string& path) {
    static std::map<std::string, std::shared_ptr<std::vector<unsigned char>>> files;
    if (auto it = files.find(path); it != files.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    files[path] = bytes;
    return bytes;
}

// The code points of a UTF-8 line; a broken sequence reads as U+FFFD.
std::vector<int> CodePoints(const std::string& utf8) {
    std::vector<int> out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        // The lead byte's top bits give the number of bytes that follow; -1 marks a byte that
        // can't start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The added 1 for a single byte keeps the last character from counting as cut off. Longer
        // sequences must end inside the text, which keeps the reads below in bounds.
        if (extra < 0 || i + extra >= utf8.size() + (extra == 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        int cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = utf8[i + k];
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only one byte is skipped, so a valid character right behind it
        // is still found.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

LoadedFont& F(FontRasterizer::Font font) { return *static_cast<LoadedFont*>(font); }

int AscentPixels(const LoadedFont& f) { return (int)std::ceil(f.ascent * f.scale); }
// The font's descent is negative below the baseline, so it is negated to give a height.
int DescentPixels(const LoadedFont& f) { return (int)std::ceil(-f.descent * f.scale); }

// Pen positions of each glyph and the line's width, in pixels.
int Layout(const LoadedFont& f, const std::vector<int>& cps, std::vector<float>* pens) {
    float pen = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        // Pens stay fractional, and only the final width is rounded up, so rounding errors don't
        // add up along the line.
        if (pens) pens->push_back(pen);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&f.info, cps[i], &advance, &bearing);
        pen += advance * f.scale;
        if (i + 1 < cps.size()) pen += stbtt_GetCodepointKernAdvance(&f.info, cps[i], cps[i + 1]) * f.scale;
    }
    return (int)std::ceil(pen);
}
}  // namespace

// Load hands out raw pointers to these fonts. Holding each through unique_ptr keeps its address
// fixed when the vector grows, and the handles stay valid until the rasterizer is destroyed.
struct WebFontRasterizer::LoadedFonts {
    std::vector<std::unique_ptr<LoadedFont>> fonts;
};

WebFontRasterizer::WebFontRasterizer() : loaded(std::make_unique<LoadedFonts>()) {}
WebFontRasterizer::~WebFontRasterizer() = default;

FontRasterizer::Font WebFontRasterizer::Load(const std::string& path, int pixelSize) {
    auto font = std::make_unique<LoadedFont>();
    font->file = ReadFile(path);
    if (!font->file || !stbtt_InitFont(&font->info, font->file->data(), stbtt_GetFontOffsetForIndex(font->file->data(), 0))) {
        Debug::LogError("font \"" + path + "\": cannot be read");
        return nullptr;
    }
    // For a font with 2048 units per em at 32 pixels the scale is 1/64, so an ascent of 1900
    // units, 29.7 pixels, becomes 30 rows.
    font->scale = stbtt_ScaleForMappingEmToPixels(&font->info, (float)pixelSize);
    stbtt_GetFontVMetrics(&font->info, &font->ascent, &font->descent, &font->lineGap);
    loaded->fonts.push_back(std::move(font));
    return loaded->fonts.back().get();
}

int WebFontRasterizer::LineHeight(Font font) {
    if (!font) return 0;
    const LoadedFont& f = F(font);
    return AscentPixels(f) + DescentPixels(f) + (int)std::lround(f.lineGap * f.scale);
}

int WebFontRasterizer::TextWidth(Font font, const std::string& utf8) {
    if (!font || utf8.empty()) return 0;
    return Layout(F(font), CodePoints(utf8), nullptr);
}

std::vector<uint8_t> WebFontRasterizer::RenderLine(Font font, const std::string& utf8, int& width, int& height) {
    width = height = 0;
    if (!font || utf8.empty()) return {};
    const LoadedFont& f = F(font);
    std::vector<int> cps = CodePoints(utf8);
    std::vector<float> pens;
    // This call also fills pens, which the loop below reads. The minimum of 1 covers text whose
    // glyphs have no advance.
    width = std::max(1, Layout(f, cps, &pens));
    height = AscentPixels(f) + DescentPixels(f);
    std::vector<uint8_t> coverage((size_t)width * height);
    int baseline = AscentPixels(f);
    for (size_t i = 0; i < cps.size(); ++i) {
        // The pen's fraction goes into the glyph's shape and its whole part into the position: a
        // pen at 12.4 draws at column 12, shifted by 0.4. The box and the bitmap calls must get
        // the same shift, or their sizes could differ.
        float shift = pens[i] - std::floor(pens[i]);
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(&f.info, cps[i], f.scale, f.scale, shift, 0, &x0, &y0, &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        // A space, for example, has an empty box but still moved the pen in Layout.
        if (gw <= 0 || gh <= 0) continue;
        std::vector<uint8_t> glyph((size_t)gw * gh);
        stbtt_MakeCodepointBitmapSubpixel(&f.info, glyph.data(), gw, gh, gw, f.scale, f.scale, shift, 0, cps[i]);
        // y0 counts down from the baseline and is negative above it, so with the baseline at row
        // 30 a y0 of -22 starts at row 8.
        int left = (int)std::floor(pens[i]) + x0, top = baseline + y0;
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                int px = left + x, py = top + y;
                // A glyph may reach beyond its advance, for instance left of the first pen, and
                // those pixels are cut off.
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                uint8_t& dst = coverage[(size_t)py * width + px];
                // The sum is capped because 200 + 100 would otherwise wrap to 44 in a byte.
                dst = (uint8_t)std::min(255, dst + glyph[(size_t)y * gw + x]);   // glyphs may touch
            }
    }
    return coverage;
}
