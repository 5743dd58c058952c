#include "runtime/backend/desktop/SdlTtfFontRasterizer.h"

#include <SDL2/SDL.h>

#include "runtime/backend/desktop/TtfLibrary.h"
#include "runtime/core/Log.h"

SdlTtfFontRasterizer::SdlTtfFontRasterizer() {
    if (TtfLibrary::OpenedAhead()) return;   // started at the first font, on its thread
    loading = std::async(std::launch::async, [] {
        Loading done = Start();
        if (TtfLibrary::Get(nullptr)) SDL_TLSCleanup();   // frees this thread's error text (SDL is there)
        return done;
    });
}

SdlTtfFontRasterizer::Loading SdlTtfFontRasterizer::Start() {
    Loading done;
    done.ttf = TtfLibrary::Get(&done.error);
    if (!done.ttf) return done;   // SDL may be missing too: it is not called
    if (done.ttf->Init() != 0) {
        done.error = SDL_GetError();   // this thread's
        done.ttf = nullptr;
    }
    return done;
}

SdlTtfFontRasterizer::~SdlTtfFontRasterizer() {
    for (Font font : loaded) ttf->CloseFont(static_cast<TTF_Font*>(font));
}

const TtfLibrary* SdlTtfFontRasterizer::Ttf() {
    if (!started) {
        started = true;
        Loading done = loading.valid() ? loading.get() : Start();
        ttf = done.ttf;
        if (!ttf) Debug::LogError("fonts: " + done.error);
    }
    return ttf;
}

FontRasterizer::Font SdlTtfFontRasterizer::Load(const std::string& path, int pixelSize) {
    if (!Ttf()) return nullptr;
    TTF_Font* font = ttf->OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Debug::LogError("font \"" + path + "\": " + TTF_GetError());
        return nullptr;
    }
    loaded.push_back(font);
    return font;
}

int SdlTtfFontRasterizer::LineHeight(Font font) { return font ? ttf->FontLineSkip(static_cast<TTF_Font*>(font)) : 0; }

int SdlTtfFontRasterizer::TextWidth(Font font, const std::string& utf8) {
    int w = 0, h = 0;
    if (!font || utf8.empty()) return 0;
    ttf->SizeUTF8(static_cast<TTF_Font*>(font), utf8.c_str(), &w, &h);
    return w;
}

std::vector<uint8_t> SdlTtfFontRasterizer::RenderLine(Font font, const std::string& utf8, int& width, int& height) {
    width = height = 0;
    if (!font || utf8.empty()) return {};
    SDL_Surface* s = ttf->RenderUTF8_Blended(static_cast<TTF_Font*>(font), utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return {};
    width = argb->w, height = argb->h;
    std::vector<uint8_t> coverage((size_t)width * height);
    SDL_LockSurface(argb);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < width; ++x) coverage[(size_t)y * width + x] = (uint8_t)(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return coverage;
}
