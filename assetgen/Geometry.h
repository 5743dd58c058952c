#pragma once
// Geometry: the pixel-space points and rectangles every drawing uses.
// Sprite pixels have x to the right and y downwards; (0, 0) is the top-left
// corner of the image and pixel (i, j) is sampled at its centre (i+0.5, j+0.5).
//
//   Vec2 arithmetic:   a + b, a - b, a * s, a / s, -a
//   Vec2 measures:     Dot(a, b), Cross(a, b), Length(a), Normalize(a)
//   Vec2 transforms:   Rotate(p, centre, radians), Lerp(a, b, t)
//   Rect:              Center(), Half(), Inset(d), Offset(v), Left()/Right()/Top()/Bottom()
#include <cmath>

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }

// Turns p about centre; positive angles turn clockwise on screen (y is down).
inline Vec2 Rotate(Vec2 p, Vec2 centre, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    Vec2 d = p - centre;
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // top
    float w = 0.0f;
    float h = 0.0f;

    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    Vec2 Half() const { return {w * 0.5f, h * 0.5f}; }
    float Left() const { return x; }
    float Right() const { return x + w; }
    float Top() const { return y; }
    float Bottom() const { return y + h; }
    Rect Inset(float d) const { return {x + d, y + d, w - 2.0f * d, h - 2.0f * d}; }
};
