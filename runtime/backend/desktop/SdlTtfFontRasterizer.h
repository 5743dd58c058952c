#pragma once
// SdlTtfFontRasterizer: the desktop's FontRasterizer, on SDL2_ttf (blended
// glyphs, their alpha as coverage). Frees every font it opened when it goes.
// A window has opened SDL_ttf already (TtfLibrary::OpenAhead): the first font
// starts it and every font is measured and drawn with it. A headless run draws
// only for a screenshot, so it measures with FreeType and HarfBuzz themselves
// (FreeTypeFont, to the pixel SDL_ttf's sizes), loaded on a thread of its own
// from the moment this is made while the start goes on (the first font waits
// for them), and SDL_ttf, with SDL2 and its sixty-odd libraries, only at the
// first text drawn. A font they cannot read is asked of SDL_ttf, whose answer
// (and reason) holds; without them every font is SDL_ttf's. Without SDL_ttf
// no text is drawn (logged once, when the first would be), and a font it was
// to measure does not open, as a font file that cannot be read.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ui/FontRasterizer.h"

struct TtfLibrary;
class FreeTypeFont;
struct _TTF_Font;

class SdlTtfFontRasterizer final : public FontRasterizer {
public:
    SdlTtfFontRasterizer();
    ~SdlTtfFontRasterizer() override;

    int LineHeight(Font font) override;
    int TextWidth(Font font, const std::string& utf8) override;
    std::vector<uint8_t> RenderLine(Font font, const std::string& utf8, int& width, int& height) override;

protected:
    Font Load(const std::string& path, int pixelSize) override;

private:
    struct Loading {
        const TtfLibrary* ttf = nullptr;
        std::string error;
    };
    // One font and size: measured by `measured` when there is one, else by
    // `drawn`, which a headless run opens at its first drawing.
    struct Opened {
        std::string path;
        int pixelSize = 0;
        std::unique_ptr<FreeTypeFont> measured;
        _TTF_Font* drawn = nullptr;
        bool drawTried = false;
    };
    static Loading Start();   // the library's table, SDL_ttf started
    const TtfLibrary* Ttf();   // loads SDL_ttf at the first call; null once it failed
    bool Measures();   // waits for FreeType and HarfBuzz in a headless run; false without them
    _TTF_Font* OpenWithTtf(const std::string& path, int pixelSize);   // logged when it fails
    _TTF_Font* Drawn(Opened& font);

    std::future<bool> measuring;   // a headless run's FreeType and HarfBuzz
    bool measures = false;
    bool started = false;
    const TtfLibrary* ttf = nullptr;
    std::vector<std::unique_ptr<Opened>> loaded;
};
