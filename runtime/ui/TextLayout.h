#pragma once
// TextLayout: lays a text out in lines and draws it into white pixels whose
// alpha is the glyph coverage (the Text's colour multiplies them when drawn).
//   TextLayout::WrapLines(font, text, maxWidth)   '\n' breaks, then words wrap at maxWidth
//                                                 (0: no wrapping); a word wider than the
//                                                 line stays whole on a line of its own
//   TextLayout::Measure(settings, w, h)           the drawn block's size in pixels, without drawing
//                                                 it (0 x 0 and false when there is nothing to draw)
//   TextLayout::Rasterize(settings, out)          false when there is nothing to draw
#include <string>
#include <vector>

#include "runtime/ui/FontRasterizer.h"
#include "runtime/ui/TextAnchor.h"

class Texture2D;

struct TextLayoutSettings {
    std::string text;
    std::string fontPath;
    int pixelSize = 32;
    float lineSpacing = 1;
    int wrapWidth = 0;      // pixels; 0: lines only break at '\n'
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool operator==(const TextLayoutSettings&) const = default;
};

class TextLayout {
public:
    static std::vector<std::string> WrapLines(FontRasterizer::Font font, const std::string& text, int maxWidth);
    static bool Measure(const TextLayoutSettings& settings, int& width, int& height);
    // `out` is replaced by a texture of the text block's size.
    static bool Rasterize(const TextLayoutSettings& settings, std::unique_ptr<Texture2D>& out);

private:
    struct Block {
        FontRasterizer::Font font = nullptr;
        std::vector<std::string> lines;
        int lineHeight = 0, step = 0, width = 0, height = 0;
    };
    static bool LayOut(const TextLayoutSettings& settings, Block& out);
};
