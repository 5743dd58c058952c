// The font cache is the runtime's, whatever library draws the glyphs: each
// font and size is loaded once, a font that cannot be read is tried (and
// logged by the backend) once, and sizes below a pixel are one pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "runtime/ui/FontRasterizer.h"

namespace {
class CountingRasterizer final : public FontRasterizer {
public:
    std::map<std::pair<std::string, int>, int> loads;
    int fontsMade = 0;
    int LoadsOf(const std::string& path, int pixelSize) { return loads[{path, pixelSize}]; }

    int LineHeight(Font) override { return 0; }
    int TextWidth(Font, const std::string&) override { return 0; }
    std::vector<uint8_t> RenderLine(Font, const std::string&, int& width, int& height) override {
        width = height = 0;
        return {};
    }

protected:
    Font Load(const std::string& path, int pixelSize) override {
        loads[{path, pixelSize}] += 1;
        if (path == "missing.ttf") return nullptr;
        return reinterpret_cast<Font>(static_cast<intptr_t>(++fontsMade));
    }
};
}  // namespace

TEST(FontRasterizer, EachFontAndSizeIsLoadedOnceAndAFailureIsNotRetried) {
    CountingRasterizer fonts;
    FontRasterizer::Font a = fonts.Open("a.ttf", 24);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(fonts.Open("a.ttf", 24), a);
    FontRasterizer::Font larger = fonts.Open("a.ttf", 32);
    EXPECT_NE(larger, a);
    EXPECT_EQ(fonts.Open("missing.ttf", 24), nullptr);
    EXPECT_EQ(fonts.Open("missing.ttf", 24), nullptr);
    EXPECT_EQ(fonts.LoadsOf("a.ttf", 24), 1);
    EXPECT_EQ(fonts.LoadsOf("a.ttf", 32), 1);
    EXPECT_EQ(fonts.LoadsOf("missing.ttf", 24), 1);
}

TEST(FontRasterizer, SizesBelowAPixelAreOnePixel) {
    CountingRasterizer fonts;
    FontRasterizer::Font tiny = fonts.Open("a.ttf", 0);
    EXPECT_EQ(fonts.Open("a.ttf", -5), tiny);
    EXPECT_EQ(fonts.Open("a.ttf", 1), tiny);
    EXPECT_EQ(fonts.loads.size(), 1u);
    EXPECT_EQ(fonts.loads.begin()->first.second, 1);
}
