#pragma once
// Sdf: signed distances, in pixels, from a point to simple shapes (negative
// inside). Every sprite is built from these, so edges are antialiased by the
// painter and outlines or soft shadows are just offsets of the same distance.
//
//   Primitives:  Box(p, rect, radius), Circle(p, c, r), Capsule(p, a, b, r),
//                Polygon(p, points), Star(p, c, outer, inner, points, turn),
//                Ring(p, c, radius, width), Arc(p, c, radius, width, from, to)
//   Operators:   Union(a, b), Intersect(a, b), Subtract(a, b), SmoothUnion(a, b, k)
//   Shapes:      Shape (a distance function), Grow(shape, d), Moved(shape, offset)
#include <functional>
#include <vector>

#include "Geometry.h"

using Shape = std::function<float(Vec2)>;

namespace Sdf {

float Box(Vec2 p, const Rect& r, float radius);
float Circle(Vec2 p, Vec2 c, float r);
float Capsule(Vec2 p, Vec2 a, Vec2 b, float r);
float Polygon(Vec2 p, const std::vector<Vec2>& points);
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points, float turn);
float Star(Vec2 p, Vec2 c, float outer, float inner, int points, float turn);
float Ring(Vec2 p, Vec2 c, float radius, float width);
// A ring limited to the angles from..to (radians, clockwise from +x), with round ends.
float Arc(Vec2 p, Vec2 c, float radius, float width, float from, float to);

inline float Subtract(float a, float b) { return a > -b ? a : -b; }
float SmoothUnion(float a, float b, float k);

Shape RoundBox(Rect r, float radius);   // Box as a Shape
Shape Grow(Shape shape, float d);

}  // namespace Sdf
