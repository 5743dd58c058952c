#pragma once
// FontOutline: turns a line of text into vector outlines from a TrueType
// font, fitted and centred inside a box, as a distance function like every
// other shape. Curves are flattened finely enough that no facet shows at
// sprite sizes.
//
//   Loading:  FontOutline(path), Loaded()
//   Layout:   Fit(text, box, slant, tracking) -> Shape
//             slant shifts the top of the glyphs right by slant x height;
//             tracking adds that fraction of the em between letters.
#include <string>
#include <vector>

#include "PolygonShape.h"
#include "Sdf.h"

class FontOutline {
public:
    explicit FontOutline(const std::string& path);
    ~FontOutline();
    FontOutline(const FontOutline&) = delete;
    FontOutline& operator=(const FontOutline&) = delete;

    bool Loaded() const { return loaded; }
    Shape Fit(const std::string& text, const Rect& box, float slant = 0.0f, float tracking = 0.0f) const;

private:
    std::vector<PolygonShape> Layout(const std::string& text, float slant, float tracking) const;
    PolygonShape Glyph(int glyph, float penX, float slant) const;

    std::vector<unsigned char> bytes;
    void* info = nullptr;  // stbtt_fontinfo, kept opaque so its header stays in one file
    bool loaded = false;
};
