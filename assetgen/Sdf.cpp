/*
 * Computes signed distances by plain geometry, without state, so each function can be called in
 * any order. The functions taking a point return a number at once, while RoundBox and Grow capture
 * their arguments and return a Shape to be measured later.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Sdf {

float Box(Vec2 p, const Rect& r, float radius) {
    Vec2 c = r.Center(), h = r.Half();
    // A radius beyond half the shorter side is cut down, so the corners at most meet in a
    // semicircle.
    radius = std::min({radius, h.x, h.y});
    Vec2 q{std::fabs(p.x - c.x) - h.x + radius, std::fabs(p.y - c.y) - h.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    // The first term measures points beyond the inner box, the second the depth within it. With
    // half sizes 10 and radius 4, the square corner has q = (4, 4) and distance 5.66 - 4 = 1.66,
    // so it lies outside the rounding.
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Circle(Vec2 p, Vec2 c, float r) { return Length(p - c) - r; }

float Capsule(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    // When both ends coincide the capsule becomes a circle round a, without dividing by zero.
    float t = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * t) - r;
}

// Exact distance to a closed polygon, inside by the even-odd rule.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Squared distances are compared throughout, so a single square root at the end is enough. At
    // least one point is required.
    float d = Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        Vec2 b = w - e * t;
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        // The sign flips for each edge crossed by a horizontal ray from p. An edge counts its
        // lower end but not its upper one, so a ray through a shared corner is not counted twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points, float turn) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // The first tip points up, since y grows downwards; five points then step by 36 degrees
        // between tip and notch.
        float a = turn - std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        float r = (i % 2 == 0) ? outer : inner;
        v.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return v;
}

float Star(Vec2 p, Vec2 c, float outer, float inner, int points, float turn) {
    return Polygon(p, StarPoints(c, outer, inner, points, turn));
}

float Ring(Vec2 p, Vec2 c, float radius, float width) { return std::fabs(Length(p - c) - radius) - width * 0.5f; }

float Arc(Vec2 p, Vec2 c, float radius, float width, float from, float to) {
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    float a = std::atan2(p.y - c.y, p.x - c.x);
    // The added turns let an arc run through angle zero: from 5.5 to 0.5 gives 7.57, which wraps
    // to a span of 1.28.
    float span = std::fmod(to - from + 2.0f * twoPi, twoPi);
    float rel = std::fmod(a - from + 2.0f * twoPi, twoPi);
    if (rel <= span) return Ring(p, c, radius, width);
    Vec2 e0{c.x + std::cos(from) * radius, c.y + std::sin(from) * radius};
    Vec2 e1{c.x + std::cos(to) * radius, c.y + std::sin(to) * radius};
    return std::min(Length(p - e0), Length(p - e1)) - width * 0.5f;
}

float SmoothUnion(float a, float b, float k) {
    // Where a and b differ by k or more, h is 0 or 1 and the result is the plain minimum. Where
    // they are equal, the result dips by k / 4: a = b = 2 with k = 4 gives 1. k must not be zero.
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

Shape RoundBox(Rect r, float radius) {
    return [r, radius](Vec2 p) { return Box(p, r, radius); };
}

Shape Grow(Shape shape, float d) {
    return [shape = std::move(shape), d](Vec2 p) { return shape(p) - d; };
}

}  // namespace Sdf
