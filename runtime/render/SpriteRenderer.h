#pragma once
// SpriteRenderer: draws a sprite at its object's transform in the world.
//   sprite, color (alpha multiplies), sortingOrder (higher draws later; ties
//   keep creation order), flipX / flipY
//   visible while the component is enabled and its object active
//   bounds()       the drawn rectangle in world units (an axis-aligned box
//                  around it when the object is turned)
//   Placement()    where and how the sprite is drawn: the renderer's input
//   AllVisible()   the renderers that draw this frame, in no set order
#include <cstdint>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Sprite.h"

// A sprite as the world shows it.
struct SpritePlacement {
    Vector2 pivotWorld;        // where the sprite's pivot sits
    Vector2 size;              // drawn size in world units, never negative
    Vector2 pivot;             // 0..1 from the bottom-left of the drawn rectangle, after flips
    float rotation = 0;        // degrees, counter-clockwise
    bool flipX = false, flipY = false;
};

class SpriteRenderer : public Component {
    COMPONENT(SpriteRenderer)
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false, flipY = false;

    ~SpriteRenderer() override;
    Bounds bounds() const;
    SpritePlacement Placement() const;
    bool isVisible() const { return visibleSlot >= 0; }
    static const std::vector<SpriteRenderer*>& AllVisible();

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
    int visibleSlot = -1;   // index in the visible list, so hiding is O(1)
};
