/*
 * Walks canvases and their graphics in reverse draw order, so hits come out topmost first and
 * Raycast can take the front one.
 */
#include "runtime/ui/GraphicRaycaster.h"

#include "runtime/ui/Canvas.h"
#include "runtime/ui/Graphic.h"

std::vector<Graphic*> GraphicRaycaster::RaycastAll(Vector2 screen) {
    std::vector<Graphic*> hits;
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    std::vector<CanvasGraphic> graphics;
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        graphics.clear();
        (*c)->CollectGraphics(graphics);
        // Flags are tested before IsRaycastHit, whose base version walks up the parents to build a
        // frame.
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if (g->blocksRaycasts && g->graphic->raycastTarget && g->graphic->IsRaycastHit(screen))
                hits.push_back(g->graphic);
    }
    return hits;
}

Graphic* GraphicRaycaster::Raycast(Vector2 screen) {
    // The full list is short (one screen of UI); the first entry is the answer.
    std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}
