#pragma once
// SampledField: a distance function measured once at every pixel centre of a
// sprite and read back with bilinear interpolation. Text outlines are costly
// to measure and are drawn in several layers (shadow, outline, rim, fill), so
// each layer reads this cache instead.
//
//   Building:  SampledField(shape, width, height)
//   Reading:   operator()(p) -> signed pixels;  AsShape() -> Shape
#include <vector>

#include "Sdf.h"

class SampledField {
public:
    SampledField(const Shape& shape, int width, int height);

    float operator()(Vec2 p) const;
    Shape AsShape() const;

private:
    float At(int x, int y) const;

    int width;
    int height;
    std::vector<float> values;
};
