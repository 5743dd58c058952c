#pragma once
// Painter: draws distance-function shapes onto an Image with antialiased
// edges. Paints are functions of the pixel position, so gradients, bevels and
// glosses are all written the same way.
//
//   Filling:    Fill(shape, paint), Fill(shape, color)
//   Lines:      Stroke(shape, width, color)        a band centred on the edge
//   Softness:   Shadow(shape, offset, blur, color)  blurred copy of the shape
//               Glow(shape, radius, color)          blur around the shape, no offset
//   Paints:     Solid(c), Vertical(top, bottom, c0, c1), Linear(a, b, c0, c1), Radial(c, r, c0, c1)
#include <functional>

#include "Color.h"
#include "Image.h"
#include "Sdf.h"

using Paint = std::function<Color(Vec2)>;

class Painter {
public:
    explicit Painter(Image& target) : image(target) {}

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Color color);
    void Stroke(const Shape& shape, float width, Color color);
    void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
    void Glow(const Shape& shape, float radius, Color color);

private:
    Image& image;
};

namespace Paints {

Paint Solid(Color c);
Paint Vertical(float top, float bottom, Color c0, Color c1);
Paint Linear(Vec2 a, Vec2 b, Color c0, Color c1);
Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

}  // namespace Paints
