/*
 * Works out UI rectangles by walking up the hierarchy: FrameOf and ParentFrameOf call each other
 * until a root canvas or an object without a parent gives the screen frame, and OwnFrame adds each
 * RectTransform's placement on the way back. No frame is stored here, so a query sees the current
 * anchors and scales but pays for the whole walk. The corner, centre and hit queries all derive
 * from the resulting local rectangle and its matrix to the screen.
 */
#include "runtime/ui/RectTransform.h"

#include <algorithm>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/ui/Canvas.h"

REGISTER_COMPONENT(RectTransform)

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// The frame an element's anchors refer to: the nearest ancestor that lays
// itself out (a RectTransform, or the root canvas), else the whole screen.
RectFrame ParentFrameOf(const GameObject* go) {
    Transform* p = go->transform()->parent();
    if (!p) return Canvas::ScreenFrame(1);
    return RectTransform::FrameOf(p->gameObject());
}

RectFrame OwnFrame(const RectTransform& rt, const RectFrame& parent) {
    Vector2 lo = parent.min + Mul(parent.size, rt.anchorMin);
    Vector2 hi = parent.min + Mul(parent.size, rt.anchorMax);
    Vector2 size = hi - lo + rt.sizeDelta;
    // The pivot is placed within the anchors' span, before sizeDelta counts. In a parent from 0 to
    // 800, anchors 0.25 and 0.75, pivot 0.5, sizeDelta -20 and anchoredPosition 10 give a width of
    // 380 and a pivot at 410.
    Vector2 pivotAt = lo + Mul(hi - lo, rt.pivot) + rt.anchoredPosition;
    Transform* t = rt.transform();
    Vector2 scale{t->localScale.x * rt.visualScale, t->localScale.y * rt.visualScale};
    RectFrame f;
    // Applied right to left: scale, turn, move to the pivot's place, then the parent's matrix.
    // Turning after the move would swing the element about the parent's origin.
    f.toScreen = parent.toScreen * Affine2::Translate(pivotAt) * Affine2::Rotate(t->localRotation) *
                 Affine2::Scale(scale);
    f.size = size;
    // Puts the pivot at the local origin, which scaling and turning leave in place.
    f.min = Mul(size, rt.pivot) * -1;
    return f;
}
}  // namespace

RectFrame RectTransform::FrameOf(const GameObject* go) {
    // Tested first, so a RectTransform on the root canvas object has no effect on its frame.
    if (auto* canvas = go->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return Canvas::ScreenFrame(canvas->scaleFactor());
    if (auto* rt = go->GetComponent<RectTransform>()) return OwnFrame(*rt, ParentFrameOf(go));
    return ParentFrameOf(go);
}

bool RectTransform::FrameContains(const RectFrame& f, Vector2 screen) {
    // An element scaled to zero has no inverse matrix and contains no point.
    if (f.toScreen.Determinant() == 0) return false;
    // In local space a turned rectangle is upright again, so plain comparisons do; its edges count
    // as inside.
    Vector2 local = f.toScreen.Inverse().Apply(screen);
    Vector2 hi = f.max();
    return local.x >= f.min.x && local.x <= hi.x && local.y >= f.min.y && local.y <= hi.y;
}

Vector2 RectTransform::rectSize() const { return FrameOf(gameObject()).size; }

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    RectFrame f = FrameOf(gameObject());
    Vector2 lo = f.min, hi = f.max();
    return {f.toScreen.Apply(lo), f.toScreen.Apply({lo.x, hi.y}), f.toScreen.Apply(hi),
            f.toScreen.Apply({hi.x, lo.y})};
}

Bounds RectTransform::GetScreenRect() const {
    auto corners = GetScreenCorners();
    Vector2 lo = corners[0], hi = corners[0];
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {(lo + hi) / 2, hi - lo};
}

Vector2 RectTransform::GetScreenCenter() const {
    RectFrame f = FrameOf(gameObject());
    return f.toScreen.Apply(f.min + f.size / 2);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return FrameContains(FrameOf(gameObject()), screen);
}

Vector2 RectTransform::GetScreenPosition() const { return FrameOf(gameObject()).toScreen.Apply({0, 0}); }

void RectTransform::SetScreenPosition(Vector2 screen) {
    // Move by the difference expressed in the parent's space, so anchors,
    // parents' turns and scales all stay as they are.
    RectFrame parent = ParentFrameOf(gameObject());
    // Under a parent scaled to zero no offset can be worked out, so the element stays where it is.
    if (parent.toScreen.Determinant() == 0) return;
    Affine2 toParent = parent.toScreen.Inverse();
    // Subtracting two converted points cancels the parent's own position. At a parent scale of 2,
    // moving 30 pixels changes anchoredPosition by 15.
    Vector2 delta = toParent.Apply(screen) - toParent.Apply(GetScreenPosition());
    anchoredPosition = anchoredPosition + delta;
}

void RectTransform::Describe(Fields& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
}
