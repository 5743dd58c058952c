/*
 * Turns the visible sprite renderers into textured quads for one camera. Each call copies the
 * shared visible list, sorts the copy, and converts each placement from world units with y up to
 * pixels with y down. Sprites with nothing to show or out of view are dropped before they reach
 * the device.
 */
#include "runtime/render/SpritePass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/core/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
bool DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // The visible list has no set order and std::sort is not stable, so ties need this second key
    // to draw alike in each frame.
    return a->creationOrder() < b->creationOrder();
}
}

void SpritePass::Draw(RenderDevice& device, const Camera& camera, Vector2 pixelSize) {
    static std::vector<SpriteRenderer*> order;   // kept between frames: no allocation per frame
    order.assign(SpriteRenderer::AllVisible().begin(), SpriteRenderer::AllVisible().end());
    std::sort(order.begin(), order.end(), DrawsBefore);

    float unitsHigh = 2 * camera.viewHalfHeight();
    if (unitsHigh <= 0 || pixelSize.y <= 0) return;
    // The camera's height sets the scale for both axes: a half height of 5 on 1280 pixels gives
    // 1280 / 10 = 128 pixels per unit.
    float ppu = pixelSize.y / unitsHigh;
    Vector3 eye = camera.transform()->position();
    float halfW = pixelSize.x / 2, halfH = pixelSize.y / 2;

    DrawQuad q;
    for (SpriteRenderer* r : order) {
        Sprite* sprite = r->sprite.get();
        if (!sprite || !sprite->texture || r->color.a <= 0) continue;
        SpritePlacement p = r->Placement();
        float w = p.size.x * ppu, h = p.size.y * ppu;
        float px = (p.pivotWorld.x - eye.x) * ppu + halfW;
        float pyDown = pixelSize.y - ((p.pivotWorld.y - eye.y) * ppu + halfH);
        // Any turn stays within this reach of the pivot: a cheap test for off-screen sprites.
        float reach = std::hypot(std::max(p.pivot.x, 1 - p.pivot.x) * w, std::max(p.pivot.y, 1 - p.pivot.y) * h);
        if (px + reach < 0 || px - reach > pixelSize.x || pyDown + reach < 0 || pyDown - reach > pixelSize.y)
            continue;
        q.texture = sprite->texture;
        q.w = w, q.h = h;
        q.centerX = p.pivot.x * w;
        // The turning point is measured from the quad's top-left, while the pivot counts from the
        // bottom. A pivot y of 0 on a 100 pixel high sprite gives 100, its lower edge.
        q.centerY = (1 - p.pivot.y) * h;
        q.x = px - q.centerX;
        q.y = pyDown - q.centerY;
        // The sign changes because y points down here, which reverses the sense of a
        // counter-clockwise turn.
        q.angle = -p.rotation;
        q.color = r->color;
        q.flipX = p.flipX, q.flipY = p.flipY;
        device.Draw(q);
    }
}
