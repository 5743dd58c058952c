/*
 * Measures text and turns a line of it into coverage bytes, with up to two readers for each font.
 * Load settles which: a font FreeTypeFont opens is measured by it and gets its SDL_ttf handle from
 * Drawn at its first RenderLine; any other must open in SDL_ttf at once or is refused. Ttf and
 * Measures do their loading on first use and keep the answer, failure included.
 */
#include "runtime/backend/desktop/SdlTtfFontRasterizer.h"

#include <SDL2/SDL.h>

#include "runtime/backend/desktop/FreeTypeFont.h"
#include "runtime/backend/desktop/TtfLibrary.h"
#include "runtime/core/Log.h"

SdlTtfFontRasterizer::SdlTtfFontRasterizer() {
    if (TtfLibrary::OpenedAhead()) return;   // a window: SDL_ttf measures and draws
    measuring = std::async(std::launch::async, [] { return FreeTypeFont::LoadLibraries(); });
}

SdlTtfFontRasterizer::Loading SdlTtfFontRasterizer::Start() {
    Loading done;
    done.ttf = TtfLibrary::Get(&done.error);
    if (!done.ttf) return done;   // SDL may be missing too: it is not called
    if (done.ttf->Init() != 0) {
        done.error = SDL_GetError();   // this thread's
        // A failed Init then looks to callers like a missing library: one null check covers both.
        done.ttf = nullptr;
    }
    return done;
}

SdlTtfFontRasterizer::~SdlTtfFontRasterizer() {
    // A non-null `drawn` came from OpenWithTtf, so `ttf` is set here.
    for (auto& font : loaded)
        if (font->drawn) ttf->CloseFont(font->drawn);
}

const TtfLibrary* SdlTtfFontRasterizer::Ttf() {
    if (!started) {
        // Set before the attempt, so a failure is neither retried nor logged again.
        started = true;
        Loading done = Start();
        ttf = done.ttf;
        if (!ttf) Debug::LogError("fonts: " + done.error);
    }
    return ttf;
}

bool SdlTtfFontRasterizer::Measures() {
    // get() empties the future, so only the first call waits; with a window there is none and
    // `measures` stays false.
    if (measuring.valid()) measures = measuring.get();
    return measures;
}

TTF_Font* SdlTtfFontRasterizer::OpenWithTtf(const std::string& path, int pixelSize) {
    if (!Ttf()) return nullptr;
    TTF_Font* font = ttf->OpenFont(path.c_str(), pixelSize);
    if (!font) Debug::LogError("font \"" + path + "\": " + TTF_GetError());
    return font;
}

FontRasterizer::Font SdlTtfFontRasterizer::Load(const std::string& path, int pixelSize) {
    auto font = std::make_unique<Opened>();
    font->path = path, font->pixelSize = pixelSize;
    if (Measures()) font->measured = FreeTypeFont::Open(path, pixelSize);
    if (!font->measured) {
        font->drawTried = true;
        font->drawn = OpenWithTtf(path, pixelSize);
        if (!font->drawn) return nullptr;
    }
    loaded.push_back(std::move(font));
    // The handle points at the Opened itself, which stays put when the vector grows.
    return loaded.back().get();
}

TTF_Font* SdlTtfFontRasterizer::Drawn(Opened& font) {
    if (!font.drawTried) {
        font.drawTried = true;
        font.drawn = OpenWithTtf(font.path, font.pixelSize);
    }
    return font.drawn;
}

int SdlTtfFontRasterizer::LineHeight(Font font) {
    if (!font) return 0;
    auto& opened = *static_cast<Opened*>(font);
    // Without `measured`, Load kept the font only because `drawn` opened, so `ttf` is not null.
    return opened.measured ? opened.measured->LineSkip() : ttf->FontLineSkip(opened.drawn);
}

int SdlTtfFontRasterizer::TextWidth(Font font, const std::string& utf8) {
    if (!font || utf8.empty()) return 0;
    auto& opened = *static_cast<Opened*>(font);
    if (opened.measured) return opened.measured->Width(utf8);
    int w = 0, h = 0;
    ttf->SizeUTF8(opened.drawn, utf8.c_str(), &w, &h);
    return w;
}

std::vector<uint8_t> SdlTtfFontRasterizer::RenderLine(Font font, const std::string& utf8, int& width, int& height) {
    width = height = 0;
    if (!font || utf8.empty()) return {};
    TTF_Font* drawn = Drawn(*static_cast<Opened*>(font));
    if (!drawn) return {};
    SDL_Surface* s = ttf->RenderUTF8_Blended(drawn, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return {};
    width = argb->w, height = argb->h;
    std::vector<uint8_t> coverage((size_t)width * height);
    SDL_LockSurface(argb);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, in bytes, which may exceed width * 4.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        // Alpha is the top byte of ARGB8888: 0x80FFFFFF gives coverage 128.
        for (int x = 0; x < width; ++x) coverage[(size_t)y * width + x] = (uint8_t)(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return coverage;
}
