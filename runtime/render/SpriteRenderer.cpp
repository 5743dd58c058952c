/*
 * Tracks which sprite renderers are enabled and works out where each one's picture lies in the
 * world. Enabling and disabling keep a shared list that the sprite pass reads, and each renderer
 * remembers its own slot in it. Placement combines the sprite with the transform, and bounds
 * builds on that result, so both agree on flips and scale.
 */
#include "runtime/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"

REGISTER_COMPONENT(SpriteRenderer)

namespace {
std::vector<SpriteRenderer*>& Visible() {
    static std::vector<SpriteRenderer*> list;
    return list;
}
}

// Leaving the list here keeps it from holding a pointer to a destroyed renderer; Hide does nothing
// if it has already left.
SpriteRenderer::~SpriteRenderer() { Hide(); }

const std::vector<SpriteRenderer*>& SpriteRenderer::AllVisible() { return Visible(); }

void SpriteRenderer::Describe(Fields& f) {
    f("sprite", sprite);
    f("color", color);
    f("sortingOrder", sortingOrder);
    f("flipX", flipX);
    f("flipY", flipY);
}

void SpriteRenderer::OnEnable() {
    if (visibleSlot >= 0) return;
    visibleSlot = (int)Visible().size();
    Visible().push_back(this);
}

void SpriteRenderer::OnDisable() { Hide(); }

// The last entry fills the gap: hiding A in [A, B, C] leaves [C, B] with C at slot 0. The own slot
// is reset at the end because last may be this renderer.
void SpriteRenderer::Hide() {
    if (visibleSlot < 0) return;
    auto& list = Visible();
    SpriteRenderer* last = list.back();
    list[visibleSlot] = last;
    last->visibleSlot = visibleSlot;
    list.pop_back();
    visibleSlot = -1;
}

SpritePlacement SpriteRenderer::Placement() const {
    SpritePlacement p;
    Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector2 units = sprite ? sprite->sizeInUnits() : Vector2{};
    Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    // A negative scale mirrors the picture, as a flip does; both together cancel.
    p.flipX = flipX != (scale.x < 0);
    p.flipY = flipY != (scale.y < 0);
    // Mirroring moves the pivot within the picture, 0.2 becoming 0.8, so the pivot's world
    // position stays put.
    p.pivot = {p.flipX ? 1 - pivot.x : pivot.x, p.flipY ? 1 - pivot.y : pivot.y};
    p.size = {std::fabs(units.x * scale.x), std::fabs(units.y * scale.y)};
    p.pivotWorld = t->position().xy();
    p.rotation = t->rotation();
    return p;
}

Bounds SpriteRenderer::bounds() const {
    SpritePlacement p = Placement();
    float x0 = -p.pivot.x * p.size.x, x1 = x0 + p.size.x;
    float y0 = -p.pivot.y * p.size.y, y1 = y0 + p.size.y;
    float rad = p.rotation * 3.14159265f / 180.0f, c = std::cos(rad), s = std::sin(rad);
    // The corners are turned about the pivot as origin, and the box around them is then moved to
    // the pivot's world position. A 2 x 1 sprite turned by 90 degrees gives a 1 x 2 box.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner : {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x0, y1}, Vector2{x1, y1}}) {
        Vector2 w{corner.x * c - corner.y * s, corner.x * s + corner.y * c};
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {p.pivotWorld + (lo + hi) / 2, hi - lo};
}
