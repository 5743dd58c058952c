#pragma once
// OnCompletedGraphic: the ribbon with a word of praise shown when a tutorial
// is completed, one per tutorial, under the tutorial canvas.
//   Show() / Hide()   the element's object on / off
//   ZoomIn()          routine: from nothing towards originalScale in kZoomTime. The
//                     scale is set only while t < 1, so the graphic rests at the
//                     last frame's value, a little below its own scale (about
//                     0.92 of it at 60 frames per second)
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class RectTransform;

class OnCompletedGraphic : public Component {
    COMPONENT(OnCompletedGraphic)
public:
    Ref<RectTransform> rect;   // the element's own rectangle, taken when created
    Vector3 originalScale;     // the scale when created: what it zooms in to

    void Show();
    void Hide();
    Routine ZoomIn();

    void Awake() override;
};
