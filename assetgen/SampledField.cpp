/*
 * Measures a shape once per pixel centre, row by row, and answers later queries by blending the
 * four samples around the point.
 */
#include "SampledField.h"

#include <algorithm>
#include <cmath>
#include <memory>

SampledField::SampledField(const Shape& shape, int width, int height)
    : width(width), height(height), values(static_cast<size_t>(width) * height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) values[static_cast<size_t>(y) * width + x] = shape({x + 0.5f, y + 0.5f});
}

float SampledField::At(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return values[static_cast<size_t>(y) * width + x];
}

float SampledField::operator()(Vec2 p) const {
    // Sample (0, 0) lies at (0.5, 0.5), hence the half pixel: p.x = 2.25 gives fx = 1.75, three
    // quarters of the way from column 1 to column 2.
    float fx = p.x - 0.5f, fy = p.y - 0.5f;
    float x0 = std::floor(fx), y0 = std::floor(fy);
    float tx = fx - x0, ty = fy - y0;
    int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
    float top = At(ix, iy) + (At(ix + 1, iy) - At(ix, iy)) * tx;
    float bottom = At(ix, iy + 1) + (At(ix + 1, iy + 1) - At(ix, iy + 1)) * tx;
    // Outside the sprite the nearest border value is extended by the distance to it.
    float outside = std::max({-fx, fx - (width - 1), 0.0f}) + std::max({-fy, fy - (height - 1), 0.0f});
    return top + (bottom - top) * ty + outside;
}

Shape SampledField::AsShape() const {
    // The returned function shares ownership of a copy, so it outlives this object and is cheap to
    // copy itself.
    auto self = std::make_shared<SampledField>(*this);
    return [self](Vec2 p) { return (*self)(p); };
}
