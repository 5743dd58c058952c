#pragma once
// PolygonShape: a filled outline made of closed contours of straight edges,
// inside by the non-zero winding rule (so overlapping contours of a glyph
// fill once). Distances far from the outline are only estimated from its
// bounding box; effects never reach that far.
//
//   Building:  AddContour(points), Transform(scale, offset)
//   Reading:   Distance(p) -> signed pixels, Bounds() -> rect
#include <vector>

#include "Geometry.h"

class PolygonShape {
public:
    void AddContour(const std::vector<Vec2>& points);
    void Transform(float scale, Vec2 offset);   // p -> p * scale + offset

    float Distance(Vec2 p) const;
    Rect Bounds() const;
    bool Empty() const { return edges.empty(); }

private:
    struct Edge {
        Vec2 a;
        Vec2 b;
    };
    static constexpr float exactRange = 80.0f;  // pixels around the bounds measured exactly

    std::vector<Edge> edges;
    Vec2 minCorner{1e9f, 1e9f};
    Vec2 maxCorner{-1e9f, -1e9f};
};
