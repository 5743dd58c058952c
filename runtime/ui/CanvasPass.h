#pragma once
// CanvasPass: draws every root canvas over the world, lowest sortingOrder
// first, each canvas's graphics in hierarchy order (parents under children,
// earlier siblings under later ones).
//   CanvasPass::DrawAll(device, screenSize)   the device's view maps logical
//                                             screen pixels to its target
//   CanvasPass::DrawAll(device, screenSize, beforeCanvas)
//                                             calls beforeCanvas(sortingOrder) ahead
//                                             of each canvas (cameras drawn among them)
//   CanvasPass::DrawAll(device, targetSize, nullptr, camera)
//                                             only the canvases bound to that camera
#include <functional>

#include "runtime/core/Math.h"

class Camera;
class RenderDevice;

class CanvasPass {
public:
    static void DrawAll(RenderDevice& device, Vector2 screenSize,
                        const std::function<void(int sortingOrder)>& beforeCanvas = nullptr,
                        const Camera* camera = nullptr);
};
