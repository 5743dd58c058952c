#include "ui/CanvasPass.h"

#include <vector>

#include "render/RenderDevice.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"

void CanvasPass::DrawAll(RenderDevice& device, Vector2 screenSize, const std::function<void(int)>& beforeCanvas,
                         const Camera* camera) {
    std::vector<CanvasGraphic> graphics;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(camera)) {
        if (beforeCanvas) beforeCanvas(canvas->sortingOrder);
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (const CanvasGraphic& g : graphics) {
            UIDrawContext ctx{device, screenSize.y, canvas->scaleFactor(), g.groupAlpha};
            g.graphic->Draw(ctx);
        }
    }
}
