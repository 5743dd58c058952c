#pragma once
// Color: straight (not premultiplied) RGBA with channels in 0..1.
//
//   Construction:  Hex(0xRRGGBB, alpha), Gray(level, alpha)
//   Mixing:        Mix(a, b, t), Lighten(c, t), Darken(c, t), WithAlpha(c, a)
//   Multiplying:   Tint(c, t) (channel-wise product, like a tinted sprite)
#include <cstdint>

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

Color Hex(uint32_t rgb, float alpha = 1.0f);
Color Gray(float level, float alpha = 1.0f);
Color Mix(Color a, Color b, float t);
Color Lighten(Color c, float t);   // toward white by t, alpha kept
Color Darken(Color c, float t);    // toward black by t, alpha kept
Color WithAlpha(Color c, float a);
