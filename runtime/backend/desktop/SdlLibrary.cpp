// SDL2 itself, opened the first time the backend calls it instead of linked.
// Debian's SDL2 links its video and sound systems directly (X11, Wayland,
// PulseAudio, ALSA, D-Bus, systemd, libsndfile and its codecs: some fifty
// libraries), milliseconds of every start. A headless run needs SDL only for
// a screenshot (its texts are measured without SDL_ttf, SdlTtfFontRasterizer),
// so a start that takes none never loads it; a window opens it with SDL_ttf
// just before its first call (SdlWindow::Open), as the loader would have
// before main.
//
// The backend calls SDL's functions by their own names: this file defines each
// one it uses, forwarding to the library's. A function missing from the list
// does not link: add it here. Without the library the game cannot run, as
// when the loader could not find a linked one: it says so and stops.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "runtime/backend/desktop/SharedLibrary.h"

// X(result, name without "SDL_", parameters, arguments)
#define BLOCKPUZZLE_SDL_FUNCTIONS(X) \
    X(int, ConvertPixels, \
      (int width, int height, Uint32 src_format, const void* src, int src_pitch, Uint32 dst_format, void* dst, \
       int dst_pitch), \
      (width, height, src_format, src, src_pitch, dst_format, dst, dst_pitch)) \
    X(SDL_Surface*, ConvertSurfaceFormat, (SDL_Surface* src, Uint32 pixel_format, Uint32 flags), \
      (src, pixel_format, flags)) \
    X(SDL_Surface*, CreateRGBSurfaceWithFormat, (Uint32 flags, int width, int height, int depth, Uint32 format), \
      (flags, width, height, depth, format)) \
    X(SDL_Renderer*, CreateRenderer, (SDL_Window* window, int index, Uint32 flags), (window, index, flags)) \
    X(SDL_Renderer*, CreateSoftwareRenderer, (SDL_Surface* surface), (surface)) \
    X(SDL_Texture*, CreateTexture, (SDL_Renderer* renderer, Uint32 format, int access, int w, int h), \
      (renderer, format, access, w, h)) \
    X(SDL_Window*, CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), \
      (title, x, y, w, h, flags)) \
    X(void, DestroyRenderer, (SDL_Renderer* renderer), (renderer)) \
    X(void, DestroyTexture, (SDL_Texture* texture), (texture)) \
    X(void, DestroyWindow, (SDL_Window* window), (window)) \
    X(void, FreeSurface, (SDL_Surface* surface), (surface)) \
    X(const char*, GetCurrentAudioDriver, (), ()) \
    X(const char*, GetCurrentVideoDriver, (), ()) \
    X(int, GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect)) \
    X(const char*, GetError, (), ()) \
    X(const char*, GetHint, (const char* name), (name)) \
    X(const char*, GetKeyName, (SDL_Keycode key), (key)) \
    X(SDL_Window*, GetKeyboardFocus, (), ()) \
    X(int, GetNumVideoDisplays, (), ()) \
    X(char*, GetPrefPath, (const char* org, const char* app), (org, app)) \
    X(int, GetRendererInfo, (SDL_Renderer* renderer, SDL_RendererInfo* info), (renderer, info)) \
    X(int, GetRendererOutputSize, (SDL_Renderer* renderer, int* w, int* h), (renderer, w, h)) \
    X(Uint32, GetWindowFlags, (SDL_Window* window), (window)) \
    X(void, GetWindowPosition, (SDL_Window* window, int* x, int* y), (window, x, y)) \
    X(void, GetMemoryFunctions, \
      (SDL_malloc_func * malloc_func, SDL_calloc_func * calloc_func, SDL_realloc_func * realloc_func, \
       SDL_free_func * free_func), \
      (malloc_func, calloc_func, realloc_func, free_func)) \
    X(void, GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h)) \
    X(SDL_Surface*, GetWindowSurface, (SDL_Window* window), (window)) \
    X(int, InitSubSystem, (Uint32 flags), (flags)) \
    X(int, LockSurface, (SDL_Surface* surface), (surface)) \
    X(int, OpenURL, (const char* url), (url)) \
    X(int, PollEvent, (SDL_Event* event), (event)) \
    X(void, PumpEvents, (void), ()) \
    X(void, QuitSubSystem, (Uint32 flags), (flags)) \
    X(int, RenderClear, (SDL_Renderer* renderer), (renderer)) \
    X(int, RenderCopyExF, \
      (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_FRect* dstrect, \
       const double angle, const SDL_FPoint* center, const SDL_RendererFlip flip), \
      (renderer, texture, srcrect, dstrect, angle, center, flip)) \
    X(int, RenderCopyF, \
      (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_FRect* dstrect), \
      (renderer, texture, srcrect, dstrect)) \
    X(int, RenderFillRectF, (SDL_Renderer* renderer, const SDL_FRect* rect), (renderer, rect)) \
    X(int, RenderFlush, (SDL_Renderer* renderer), (renderer)) \
    X(void, RenderGetClipRect, (SDL_Renderer* renderer, SDL_Rect* rect), (renderer, rect)) \
    X(void, RenderPresent, (SDL_Renderer* renderer), (renderer)) \
    X(int, RenderReadPixels, (SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch), \
      (renderer, rect, format, pixels, pitch)) \
    X(int, RenderSetClipRect, (SDL_Renderer* renderer, const SDL_Rect* rect), (renderer, rect)) \
    X(int, SetClipboardText, (const char* text), (text)) \
    X(SDL_bool, SetHint, (const char* name, const char* value), (name, value)) \
    X(int, SetMemoryFunctions, \
      (SDL_malloc_func malloc_func, SDL_calloc_func calloc_func, SDL_realloc_func realloc_func, \
       SDL_free_func free_func), \
      (malloc_func, calloc_func, realloc_func, free_func)) \
    X(int, SetRenderDrawBlendMode, (SDL_Renderer* renderer, SDL_BlendMode blendMode), (renderer, blendMode)) \
    X(int, SetRenderDrawColor, (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a)) \
    X(int, SetRenderTarget, (SDL_Renderer* renderer, SDL_Texture* texture), (renderer, texture)) \
    X(int, SetTextureAlphaMod, (SDL_Texture* texture, Uint8 alpha), (texture, alpha)) \
    X(int, SetTextureBlendMode, (SDL_Texture* texture, SDL_BlendMode blendMode), (texture, blendMode)) \
    X(int, SetTextureColorMod, (SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b)) \
    X(int, SetTextureScaleMode, (SDL_Texture* texture, SDL_ScaleMode scaleMode), (texture, scaleMode)) \
    X(int, SetWindowFullscreen, (SDL_Window* window, Uint32 flags), (window, flags)) \
    X(void, SetWindowMinimumSize, (SDL_Window* window, int min_w, int min_h), (window, min_w, min_h)) \
    X(void, SetWindowPosition, (SDL_Window* window, int x, int y), (window, x, y)) \
    X(void, SetWindowSize, (SDL_Window* window, int w, int h), (window, w, h)) \
    X(int, ShowMessageBox, (const SDL_MessageBoxData* messageboxdata, int* buttonid), (messageboxdata, buttonid)) \
    X(void, TLSCleanup, (), ()) \
    X(void, UnlockSurface, (SDL_Surface* surface), (surface)) \
    X(int, UpdateTexture, (SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch), \
      (texture, rect, pixels, pitch)) \
    X(Uint32, WasInit, (Uint32 flags), (flags)) \
    X(void, free, (void* mem), (mem)) \
    X(char*, getenv, (const char* name), (name)) \
    X(int, strcasecmp, (const char* str1, const char* str2), (str1, str2))

namespace {
struct SdlLibrary {
#define BLOCKPUZZLE_SDL_FIELD(result, name, parameters, arguments) decltype(&SDL_##name) name;
    BLOCKPUZZLE_SDL_FUNCTIONS(BLOCKPUZZLE_SDL_FIELD)
#undef BLOCKPUZZLE_SDL_FIELD
};

const SdlLibrary& Load() {
    auto fill = [](SharedLibrary& library, SdlLibrary& sdl) {
#define BLOCKPUZZLE_SDL_FIND(result, name, parameters, arguments) library.Find(sdl.name, "SDL_" #name);
        BLOCKPUZZLE_SDL_FUNCTIONS(BLOCKPUZZLE_SDL_FIND)
#undef BLOCKPUZZLE_SDL_FIND
    };
    std::string error;
    const SdlLibrary* sdl = SharedLibrary::Get<SdlLibrary>("libSDL2-2.0.so.0", "SDL2", &error, fill);
    if (!sdl) {
        std::fprintf(stderr, "blockpuzzle: %s\n", error.c_str());
        std::_Exit(127);   // the loader's status for a library it cannot load
    }
    return *sdl;
}

const SdlLibrary& Sdl() {
    static const SdlLibrary& sdl = Load();
    return sdl;
}
}  // namespace

#define BLOCKPUZZLE_SDL_FORWARD(result, name, parameters, arguments) \
    extern "C" result SDL_##name parameters { return Sdl().name arguments; }
BLOCKPUZZLE_SDL_FUNCTIONS(BLOCKPUZZLE_SDL_FORWARD)
#undef BLOCKPUZZLE_SDL_FORWARD
