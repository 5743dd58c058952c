#pragma once
// SpritePass: draws the world's visible sprites as one camera sees them.
// Order: sortingOrder, then creation order (a stable order, so equal sprites
// never flicker). Sprites wholly outside the view are skipped.
//   SpritePass::Draw(device, camera, pixelSize)   pixelSize: the logical
//                                                 pixels the view covers
#include "runtime/core/Math.h"

class Camera;
class RenderDevice;

class SpritePass {
public:
    static void Draw(RenderDevice& device, const Camera& camera, Vector2 pixelSize);
};
