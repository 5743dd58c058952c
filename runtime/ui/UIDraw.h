#pragma once
// UIDraw: turns parts of a UI rectangle into the renderer's quads.
//   UIDrawContext              what a graphic needs while its canvas draws
//   UIDraw::Quad(ctx, frame-map, lo, hi, texture, src, color)
//       draws the part [lo, hi] of an element's own space (y up) with the part
//       `src` of the texture (pixels, rows from the top; empty: all of it)
#include "runtime/core/Math.h"
#include "runtime/ui/Affine2.h"

class RenderDevice;
class Texture2D;

struct UIDrawContext {
    RenderDevice& device;
    float screenHeight;        // logical screen pixels, to turn y over for the device
    float canvasScale;         // screen pixels per canvas unit
    float groupAlpha;          // CanvasGroups above the graphic
};

struct TextureRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class UIDraw {
public:
    static void Quad(const UIDrawContext& ctx, const Affine2& toScreen, Vector2 lo, Vector2 hi,
                     Texture2D* texture, TextureRect src, Color color);
};
