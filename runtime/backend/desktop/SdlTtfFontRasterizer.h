#pragma once
// SdlTtfFontRasterizer: the desktop's FontRasterizer, on SDL2_ttf (blended
// glyphs, their alpha as coverage). Frees every font it opened when it goes.
// SDL_ttf and its libraries are loaded on a thread of its own from the moment
// it is made (TtfLibrary), so the start goes on meanwhile; the first font
// waits for them. A window has opened them already (TtfLibrary::OpenAhead):
// then no thread is started and the first font starts SDL_ttf. Without the
// library no font opens (logged once) and text is not drawn, as with a font
// file that cannot be read.
#include <future>
#include <string>
#include <vector>

#include "runtime/ui/FontRasterizer.h"

struct TtfLibrary;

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
    static Loading Start();   // the library's table, SDL_ttf started
    const TtfLibrary* Ttf();   // waits for the loading thread; null once it failed

    std::future<Loading> loading;   // none when the library was opened ahead
    bool started = false;
    const TtfLibrary* ttf = nullptr;
    std::vector<Font> loaded;
};
