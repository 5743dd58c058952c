#pragma once
// RenderDevice: what the renderer needs from a drawing backend.
//
//   Target:   BeginScreen() / BeginTexture(target) / BeginCapture()   where the next quads go
//             OutputSize()                                            pixels of the current target
//   View:     SetView(view)       maps logical screen pixels to the current target's pixels
//   Drawing:  Clear(color) / Draw(quad)
//   Results:  ReadPixels()        RGBA8 of the current target, rows from the top
//             Present()           shows the screen (a window backend flips its buffers)
//   Assets:   ForgetTexture / ForgetTarget   a texture or target is going away
//             a texture's first upload takes its PreparedUpload when it has one
//
// The drawing code above it (sprites, UI) never sees SDL: a browser build
// gives it another device. Coordinates here are pixels with y down, as every
// drawing backend counts them; the passes above work from the bottom-left
// and turn their rectangles over once when they build a quad.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/render/MallocBytes.h"

class Texture2D;
class RenderTexture;

// Logical screen pixels -> target pixels: out = offset + in * scale.
struct RenderView {
    float scale = 1, offsetX = 0, offsetY = 0;
    // The largest centred fit of a logical size into an output size (bars on the long side).
    static RenderView Fit(float logicalW, float logicalH, float outputW, float outputH);
    float ToOutputX(float x) const { return offsetX + x * scale; }
    float ToOutputY(float y) const { return offsetY + y * scale; }
    float ToLogicalX(float x) const { return (x - offsetX) / scale; }
    float ToLogicalY(float y) const { return (y - offsetY) / scale; }
};

// One textured rectangle, in logical pixels with y down.
struct DrawQuad {
    Texture2D* texture = nullptr;     // null: a plain colour rectangle
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;   // part of the texture; srcW == 0: all of it
    float x = 0, y = 0, w = 0, h = 0; // the rectangle before rotation, top-left corner first
    float angle = 0;                  // degrees, clockwise on screen
    float centerX = 0, centerY = 0;   // the turning point, from the rectangle's top-left corner
    Color color = Color::white();     // multiplies the texture; alpha blends
    bool flipX = false, flipY = false;
};

// A picture's pixels made ready for upload ahead of its first use, on another
// thread (Backend::UploadRowPreparer): in the form the device keeps textures in,
// and whether every pixel is opaque (such a texture at full alpha needs no
// blending). Empty (no pixels) where the backend prepares nothing.
struct PreparedUpload {
    MallocBytes pixels;   // the device's own layout, rows from the top
    bool opaque = false;
};

// Writes `count` RGBA8 pixels into `out` (count * 4 bytes, which may be the
// pixels' own memory) in a device's layout; gives the AND of their alphas
// (255: every one opaque). Safe on any thread.
using PrepareUploadRow = uint8_t (*)(const uint8_t* rgba, size_t count, uint8_t* out);

class RenderDevice {
public:
    virtual ~RenderDevice();
    // The device textures belong to (null when nothing renders).
    static RenderDevice* Current();
    static void SetCurrent(RenderDevice* device);

    virtual void BeginScreen() = 0;
    virtual void BeginTexture(RenderTexture& target) = 0;
    virtual void BeginCapture(int width, int height) = 0;   // an off-screen copy of the screen
    virtual Vector2 OutputSize() const = 0;
    virtual bool HasWindow() const = 0;

    virtual void SetView(const RenderView& view, bool clipToView) = 0;
    virtual void Clear(Color color) = 0;
    virtual void Draw(const DrawQuad& quad) = 0;

    virtual std::vector<uint8_t> ReadPixels() = 0;
    virtual void Present() = 0;

    virtual void ForgetTexture(Texture2D& texture) = 0;
    virtual void ForgetTarget(RenderTexture& target) = 0;
};
