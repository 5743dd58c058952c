/*
 * Breaks text into lines, sizes the block and paints it into a texture. Measure and Rasterize both
 * start from LayOut, so a measured size matches the texture made from equal settings. Block
 * carries the font, lines and metrics from layout to painting.
 */
#include "runtime/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/render/Texture2D.h"
#include "runtime/core/Strings.h"

namespace {

void WrapParagraph(FontRasterizer::Font font, const std::string& paragraph, int maxWidth,
                   std::vector<std::string>& out) {
    if (maxWidth <= 0 || FontRasterizer::Get().TextWidth(font, paragraph) <= maxWidth) {
        out.push_back(paragraph);
        return;
    }
    std::string line;
    for (const std::string& word : SplitAt(paragraph, ' ')) {
        std::string tried = line.empty() ? word : line + " " + word;
        // The first word is taken unmeasured, so an overlong one does not put an empty line before
        // itself. At 10 pixels a character and maxWidth 70, "aa bbb cc" becomes "aa bbb" and "cc".
        if (line.empty() || FontRasterizer::Get().TextWidth(font, tried) <= maxWidth) {
            line = tried;
            continue;
        }
        out.push_back(line);
        line = word;
    }
    out.push_back(line);
}
}  // namespace

std::vector<std::string> TextLayout::WrapLines(FontRasterizer::Font font, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : SplitAt(text, '\n')) WrapParagraph(font, paragraph, maxWidth, lines);
    return lines;
}

// The lines and the block's size in pixels; false when there is nothing to draw.
bool TextLayout::LayOut(const TextLayoutSettings& s, Block& out) {
    out.font = FontRasterizer::Get().Open(s.fontPath, s.pixelSize);
    if (!out.font || s.text.empty()) return false;
    out.lines = WrapLines(out.font, s.text, s.wrapWidth);
    out.lineHeight = FontRasterizer::Get().LineHeight(out.font);
    // At least 1, so lines still advance downwards when lineSpacing is zero or negative.
    out.step = std::max(1, (int)std::lround(out.lineHeight * s.lineSpacing));
    out.width = 0;
    for (auto& l : out.lines) out.width = std::max(out.width, FontRasterizer::Get().TextWidth(out.font, l));
    // The last line counts at full height: three lines of height 20 at spacing 1.5 make 30 * 2 +
    // 20 = 80.
    out.height = out.step * ((int)out.lines.size() - 1) + out.lineHeight;
    return out.width > 0 && out.height > 0;
}

bool TextLayout::Measure(const TextLayoutSettings& s, int& width, int& height) {
    Block block;
    bool any = LayOut(s, block);
    width = any ? block.width : 0;
    height = any ? block.height : 0;
    return any;
}

bool TextLayout::Rasterize(const TextLayoutSettings& s, std::unique_ptr<Texture2D>& out) {
    // Cleared before anything can fail, so a false return leaves null, which Text::Draw checks
    // for.
    out.reset();
    Block block;
    if (!LayOut(s, block)) return false;
    const int blockW = block.width, blockH = block.height;
    std::vector<uint8_t> rgba((size_t)blockW * blockH * 4, 0);
    // White even where alpha stays 0, so blending neighbouring pixels brings no dark fringe to
    // glyph edges.
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    int part = HorizontalPart(s.alignment);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        int w = 0, h = 0;
        std::vector<uint8_t> cov = FontRasterizer::Get().RenderLine(block.font, block.lines[i], w, h);
        int x0 = part == 0 ? 0 : (part == 1 ? (blockW - w) / 2 : blockW - w);
        int y0 = (int)i * block.step;
        for (int y = 0; y < h; ++y) {
            int ty = y0 + y;
            // RenderLine reports its own size, which need not fit the block; whatever falls
            // outside is cut.
            if (ty < 0 || ty >= blockH) continue;
            for (int x = 0; x < w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= blockW) continue;
                uint8_t& a = rgba[((size_t)ty * blockW + tx) * 4 + 3];
                // With a step below the line height, lines overlap; keeping the larger coverage
                // stops a line's empty pixels from erasing the glyphs above.
                a = std::max(a, cov[(size_t)y * w + x]);
            }
        }
    }
    out = std::make_unique<Texture2D>(blockW, blockH);
    out->SetPixels(std::move(rgba));
    return true;
}
