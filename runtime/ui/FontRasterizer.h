#pragma once
// FontRasterizer: glyph coverage from a font file (SDL2_ttf on the desktop and headless).
//   FontRasterizer::Open(path, pixelSize)      a cached font; null when the file cannot be read
//                                              (logged once per path and size)
//   LineHeight(font) / TextWidth(font, utf8)   pixels
//   RenderLine(font, utf8, w, h)               coverage 0..255, w x h, rows from the top
// Only this file pair knows the font library, so a browser build swaps it alone.
#include <cstdint>
#include <string>
#include <vector>

class FontRasterizer {
public:
    using Font = void*;
    static Font Open(const std::string& path, int pixelSize);
    static int LineHeight(Font font);
    static int TextWidth(Font font, const std::string& utf8);
    static std::vector<uint8_t> RenderLine(Font font, const std::string& utf8, int& width, int& height);
};
