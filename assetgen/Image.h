#pragma once
// Image: an RGBA canvas kept premultiplied in floats while it is painted,
// written out as an 8-bit straight-alpha PNG.
//
//   Size:       Image(width, height), Width(), Height()
//   Painting:   BlendOver(x, y, color, coverage)  composite one pixel
//   Reading:    At(x, y)                          premultiplied pixel
//   Finishing:  AddOrderedDither()                hides banding in smooth gradients
//   Output:     WritePng(path) -> bool
#include <string>
#include <vector>

#include "Color.h"

class Image {
public:
    Image(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // Source-over composite of a straight colour whose alpha is scaled by coverage.
    void BlendOver(int x, int y, Color color, float coverage);

    // Shifts each pixel by less than one 8-bit step in a fixed 4 x 4 pattern; a
    // repeating pattern compresses far better in PNG than random noise would.
    void AddOrderedDither();

    // Fully transparent pixels get the colour of their nearest painted
    // neighbours before writing, so a sprite filtered by the renderer never
    // shows a dark fringe along its antialiased edge.
    bool WritePng(const std::string& path) const;

private:
    int Index(int x, int y) const { return y * width + x; }
    std::vector<unsigned char> ToBytes() const;

    int width;
    int height;
    std::vector<Color> pixels;  // premultiplied
};
