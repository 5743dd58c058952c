/*
 * Combines an element's colours and alphas for drawing, and gets its rectangle from RectTransform
 * on each call, so hit tests follow the current layout.
 */
#include "runtime/ui/Graphic.h"

#include "runtime/core/Fields.h"
#include "runtime/ui/RectTransform.h"

Color Graphic::DrawColor(float groupAlpha) const {
    // Element alpha 0.5 in a group at 0.5 leaves 0.25 of the colour's own alpha.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * elementAlpha * groupAlpha};
}

RectFrame Graphic::frame() const { return RectTransform::FrameOf(gameObject()); }

bool Graphic::IsRaycastHit(Vector2 screen) const { return RectTransform::FrameContains(frame(), screen); }

void Graphic::Describe(Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}
