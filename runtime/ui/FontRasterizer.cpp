/*
 * Keeps one rasterizer for the whole program and caches its fonts by path and pixel size, with
 * failures held apart from successes.
 */
#include "runtime/ui/FontRasterizer.h"

#include <memory>

#include "runtime/backend/Backend.h"

FontRasterizer& FontRasterizer::Get() {
    static std::unique_ptr<FontRasterizer> rasterizer = Backend::MakeFontRasterizer();
    return *rasterizer;
}

FontRasterizer::Font FontRasterizer::Open(const std::string& path, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and -5 share size 1's entry.
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(path, pixelSize);
    if (auto it = open.find(key); it != open.end()) return it->second;
    if (failed.count(key)) return nullptr;
    Font font = Load(path, pixelSize);
    if (!font) failed.insert(key);
    else open[key] = font;
    return font;
}
