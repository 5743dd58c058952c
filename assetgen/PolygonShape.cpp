/*
 * Collects closed contours as a flat list of edges with a bounding box, and answers signed
 * distance queries, negative inside. The box must follow every change to the edges, since Distance
 * uses it to skip the edge loop for far points.
 */
#include "PolygonShape.h"

#include <algorithm>
#include <cmath>

void PolygonShape::AddContour(const std::vector<Vec2>& points) {
    if (points.size() < 3) return;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Drops zero-length edges, such as those of a contour that repeats its first point at the
        // end; Distance would divide by zero on them.
        if (a.x == b.x && a.y == b.y) continue;
        edges.push_back({a, b});
        minCorner = {std::min(minCorner.x, a.x), std::min(minCorner.y, a.y)};
        maxCorner = {std::max(maxCorner.x, a.x), std::max(maxCorner.y, a.y)};
    }
}

// scale must be positive, or the minimum and maximum corners would change places.
void PolygonShape::Transform(float scale, Vec2 offset) {
    for (Edge& e : edges) {
        e.a = e.a * scale + offset;
        e.b = e.b * scale + offset;
    }
    minCorner = minCorner * scale + offset;
    maxCorner = maxCorner * scale + offset;
}

Rect PolygonShape::Bounds() const {
    return {minCorner.x, minCorner.y, maxCorner.x - minCorner.x, maxCorner.y - minCorner.y};
}

float PolygonShape::Distance(Vec2 p) const {
    float ox = std::max({minCorner.x - p.x, p.x - maxCorner.x, 0.0f});
    float oy = std::max({minCorner.y - p.y, p.y - maxCorner.y, 0.0f});
    float boxDistance = std::sqrt(ox * ox + oy * oy);
    // The box distance is never more than the true distance, so far points get a cheap lower bound
    // that is still positive.
    if (boxDistance > exactRange) return boxDistance;

    float best = 1e18f;
    int winding = 0;
    for (const Edge& e : edges) {
        Vec2 ab = e.b - e.a, ap = p - e.a;
        float t = std::clamp(Dot(ap, ab) / Dot(ab, ab), 0.0f, 1.0f);
        Vec2 q = ap - ab * t;
        best = std::min(best, Dot(q, q));
        float side = Cross(ab, ap);
        // Counting an edge only when one end is at or above p's row and the other strictly beyond
        // it makes a vertex shared by two edges count once.
        if (e.a.y <= p.y) {
            if (e.b.y > p.y && side > 0.0f) ++winding;
        } else if (e.b.y <= p.y && side < 0.0f) {
            --winding;
        }
    }
    float d = std::sqrt(best);
    // Any non-zero winding is inside, so overlapping contours of the same direction merge, while
    // one of opposite direction cuts a hole.
    return winding != 0 ? -d : d;
}
