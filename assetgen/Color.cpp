/*
 * Builds and blends colours channel by channel without clamping, so amounts outside 0..1 can push
 * a channel out of range.
 */
#include "Color.h"

// 0xFFA51F gives red 1.0, green 165 / 255 = 0.647 and blue 31 / 255 = 0.122.
Color Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

Color Gray(float level, float alpha) { return {level, level, level, alpha}; }

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Lighten(Color c, float t) { return Mix(c, Color{1.0f, 1.0f, 1.0f, c.a}, t); }

Color Darken(Color c, float t) { return {c.r * (1.0f - t), c.g * (1.0f - t), c.b * (1.0f - t), c.a}; }

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
