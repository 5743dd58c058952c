#pragma once
// WebFontRasterizer: the browser's FontRasterizer, on stb_truetype. Its
// lines measure as the desktop's font library measures them.
#include <memory>

#include "runtime/ui/FontRasterizer.h"

class WebFontRasterizer final : public FontRasterizer {
public:
    WebFontRasterizer();
    ~WebFontRasterizer() override;

    int LineHeight(Font font) override;
    int TextWidth(Font font, const std::string& utf8) override;
    std::vector<uint8_t> RenderLine(Font font, const std::string& utf8, int& width, int& height) override;

protected:
    Font Load(const std::string& path, int pixelSize) override;

private:
    struct LoadedFonts;
    std::unique_ptr<LoadedFonts> loaded;
};
