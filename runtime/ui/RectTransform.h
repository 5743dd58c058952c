#pragma once
// RectTransform: the rectangle of a UI element inside its parent's rectangle.
//
//   anchorMin / anchorMax   0..1 of the parent's rectangle; apart, the element stretches
//   pivot                   0..1 of the element's own rectangle; it turns and scales about it
//   anchoredPosition        the pivot's offset from the anchors' reference point (canvas units)
//   sizeDelta               size added to the anchors' span (the plain size when they meet)
//   the object's Transform  localScale and localRotation apply about the pivot; its
//                           localPosition is not used: UI places by anchors
//
// Layout queries (screen = pixels from the bottom-left; canvas units are
// reference pixels, see Canvas):
//   rectSize()                     width and height in canvas units
//   GetScreenCorners()             bottom-left, top-left, top-right, bottom-right
//   GetScreenRect()                the axis-aligned box around the corners
//   GetScreenCenter()              the centre of the rectangle on screen
//   ContainsScreenPoint(p)         inside the (possibly turned) rectangle
//   GetScreenPosition() / SetScreenPosition(p)   the pivot on screen
//   RectTransform::FrameOf(go)     the rectangle of any object under a canvas: an
//                                  object without a RectTransform fills its parent's
#include <array>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/ui/Affine2.h"

class RectTransform : public Component {
    COMPONENT(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    float visualScale = 1;   // not saved: a pressed button shrinks with it

    Vector2 rectSize() const;
    std::array<Vector2, 4> GetScreenCorners() const;
    Bounds GetScreenRect() const;
    Vector2 GetScreenCenter() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    Vector2 GetScreenPosition() const;
    void SetScreenPosition(Vector2 screen);

    static RectFrame FrameOf(const GameObject* go);
    static bool FrameContains(const RectFrame& frame, Vector2 screen);

    void Describe(Fields& f) override;
};
