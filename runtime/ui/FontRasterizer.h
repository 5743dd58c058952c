#pragma once
// FontRasterizer: glyph coverage from a font file, made by the backend
// (Backend::MakeFontRasterizer: SDL2_ttf on the desktop, stb_truetype in a browser).
//   FontRasterizer::Get()                      this build's (made on first use)
//   Open(path, pixelSize)                      a cached font; null when the file cannot be read
//                                              (logged once per path and size, then remembered)
//   LineHeight(font) / TextWidth(font, utf8)   pixels
//   RenderLine(font, utf8, w, h)               coverage 0..255, w x h, rows from the top
// A backend loads and frees fonts (Load, its destructor); the cache and the
// sizes below 1 pixel read as 1 are this class's.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FontRasterizer {
public:
    using Font = void*;
    static FontRasterizer& Get();
    virtual ~FontRasterizer() = default;

    Font Open(const std::string& path, int pixelSize);
    virtual int LineHeight(Font font) = 0;
    virtual int TextWidth(Font font, const std::string& utf8) = 0;
    virtual std::vector<uint8_t> RenderLine(Font font, const std::string& utf8, int& width, int& height) = 0;

protected:
    // Null when the file cannot be read, with the reason logged.
    virtual Font Load(const std::string& path, int pixelSize) = 0;

private:
    std::map<std::pair<std::string, int>, Font> open;
    std::set<std::pair<std::string, int>> failed;
};
