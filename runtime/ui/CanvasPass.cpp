/*
 * Walks the sorted root canvases and draws each one's collected graphics in order, handing every
 * graphic its canvas scale and folded group alpha.
 */
#include "runtime/ui/CanvasPass.h"

#include <vector>

#include "runtime/render/RenderDevice.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Graphic.h"

void CanvasPass::DrawAll(RenderDevice& device, Vector2 screenSize, const std::function<void(int)>& beforeCanvas,
                         const Camera* camera) {
    std::vector<CanvasGraphic> graphics;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(camera)) {
        if (beforeCanvas) beforeCanvas(canvas->sortingOrder);
        // CollectGraphics appends, so without this the previous canvas's graphics would be drawn
        // again.
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (const CanvasGraphic& g : graphics) {
            UIDrawContext ctx{device, screenSize.y, canvas->scaleFactor(), g.groupAlpha};
            g.graphic->Draw(ctx);
        }
    }
}
