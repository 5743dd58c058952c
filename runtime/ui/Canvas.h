#pragma once
// Canvas: the root of a screen-space UI; canvases draw over the world, lower
// sortingOrder first (ties: the one created first), children after parents.
//
// Scaling rule ("expand"): the canvas is laid out in reference pixels
// (referenceResolution, 720 x 1280 portrait) and scaled by
//     scaleFactor = min(screenWidth / referenceWidth, screenHeight / referenceHeight)
// so the whole reference rectangle always fits the screen; on a screen of
// another shape the canvas grows in the long direction and stretched anchors
// take up the extra room. On the 720 x 1280 logical screen the factor is 1.
//
//   sortingOrder / referenceResolution
//   scaleFactor() / canvasSize()          screen pixels per canvas unit; the screen in canvas units
//   isRootCanvas()                        no canvas above it (a nested canvas draws with its parent)
//   CollectGraphics(out)                  its graphics in drawing order, with their groups' settings
//   Canvas::RootCanvasesInDrawOrder()     every canvas drawn on the screen, first drawn first
//   Canvas::RootCanvasesInDrawOrder(cam)  those bound to that camera (worldCamera)
//
// A canvas with a worldCamera is drawn only into that camera's off-screen
// target, laid out for the target's size; it is never on the screen and never
// hit by a touch (a picture made for sharing, for instance).
//   Canvas::ScreenFrame(scale)            the whole screen as a rectangle in canvas units
#include <cstdint>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Affine2.h"

class Camera;
class Graphic;

// A graphic as its canvas draws it: CanvasGroups above it fold into these.
struct CanvasGraphic {
    Graphic* graphic = nullptr;
    float groupAlpha = 1;
    bool blocksRaycasts = true;
};

class Canvas : public Component {
    COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    Vector2 referenceResolution{720, 1280};
    Ref<Camera> worldCamera;

    ~Canvas() override;
    float scaleFactor() const;
    Vector2 canvasSize() const;
    bool isRootCanvas() const;
    void CollectGraphics(std::vector<CanvasGraphic>& out) const;

    static std::vector<Canvas*> RootCanvasesInDrawOrder(const Camera* camera = nullptr);
    static RectFrame ScreenFrame(float scale);

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
};
