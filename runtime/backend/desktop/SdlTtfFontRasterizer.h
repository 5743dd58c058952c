#pragma once
// SdlTtfFontRasterizer: the desktop's FontRasterizer, on SDL2_ttf (blended
// glyphs, their alpha as coverage). Frees every font it opened when it goes.
#include <vector>

#include "runtime/ui/FontRasterizer.h"

class SdlTtfFontRasterizer final : public FontRasterizer {
public:
    ~SdlTtfFontRasterizer() override;

    int LineHeight(Font font) override;
    int TextWidth(Font font, const std::string& utf8) override;
    std::vector<uint8_t> RenderLine(Font font, const std::string& utf8, int& width, int& height) override;

protected:
    Font Load(const std::string& path, int pixelSize) override;

private:
    std::vector<Font> loaded;
};
