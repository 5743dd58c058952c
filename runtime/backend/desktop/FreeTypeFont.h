#pragma once
// FreeTypeFont: one font at one size, measured straight with FreeType and
// HarfBuzz, to the pixel as SDL_ttf measures it (SDL_ttf 2.20 as Debian 12
// builds it: HarfBuzz shaping, normal hinting, no style, no outline). A
// headless run measures its texts so and loads SDL_ttf, with SDL2 and its
// video and sound systems, only to draw them (SdlTtfFontRasterizer).
//   FreeTypeFont::Open(path, pixelSize)   the font; null when FreeType or HarfBuzz cannot be
//                                          loaded or cannot read it (the caller asks SDL_ttf then,
//                                          whose reason is the one to tell)
//   LineSkip()                             TTF_FontLineSkip
//   Width(utf8)                            TTF_SizeUTF8's width; 0 when a glyph cannot be loaded
// Used on one thread at a time; the libraries are loaded by the first Open
// (LoadLibraries, to have it done on another thread beforehand).
#include <array>
#include <memory>
#include <string>

#include "runtime/backend/desktop/FreeTypeLibrary.h"

class FreeTypeFont {
public:
    static bool LoadLibraries();   // false when FreeType or HarfBuzz is missing
    static std::unique_ptr<FreeTypeFont> Open(const std::string& path, int pixelSize);
    ~FreeTypeFont();
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    int LineSkip() const { return lineSkip; }
    int Width(const std::string& utf8);

private:
    // A glyph's box across, in pixels, as SDL_ttf keeps it (the advances come from the shaping).
    struct GlyphBox {
        bool stored = false;
        FT_UInt index = 0;
        int left = 0, width = 0;
    };

    FreeTypeFont() = default;
    bool SetSize(int pixelSize);
    const GlyphBox* Glyph(FT_UInt index);

    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    int lineSkip = 0;
    std::array<GlyphBox, 256> glyphs;   // SDL_ttf's cache: one slot per index's low byte
};
