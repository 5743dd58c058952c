#pragma once
// Affine2: a 2D affine map (turn, scale, move), for laying out UI rectangles.
//   Apply(p) / Inverse() / operator*      compose right to left, as matrices do
//   Translate(v) / Rotate(degrees) / Scale(v)
//   Decompose(): the move, turn and scale the renderer draws with (a shear,
//   which only a turned child of an unevenly scaled parent can get, is dropped)
#include <cmath>

#include "runtime/core/Math.h"

struct Affine2 {
    // x' = a x + c y + tx,  y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        float det = Determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    static Affine2 Translate(Vector2 v) { return {1, 0, 0, 1, v.x, v.y}; }
    static Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        float r = degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    struct Parts {
        Vector2 origin;       // where the local origin lands
        float degrees = 0;    // counter-clockwise
        Vector2 scale;        // x always positive; y negative when mirrored
    };
    Parts Decompose() const {
        Parts p;
        p.origin = {tx, ty};
        p.scale.x = std::sqrt(a * a + b * b);
        p.scale.y = std::sqrt(c * c + d * d) * (Determinant() < 0 ? -1.0f : 1.0f);
        p.degrees = std::atan2(b, a) * 180.0f / 3.14159265f;
        return p;
    }
};

// A rectangle in some object's own space, with the map from there to the
// screen (pixels from the bottom-left).
struct RectFrame {
    Affine2 toScreen;
    Vector2 min;    // the rectangle's lower-left corner in its own space
    Vector2 size;
    Vector2 max() const { return min + size; }
};
