/*
 * A UI element is switched on and off and grown from nothing by a routine that takes one step per
 * frame.
 */
#include "tutorial/OnCompletedGraphic.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "runtime/ui/RectTransform.h"

REGISTER_COMPONENT(OnCompletedGraphic)

namespace {
constexpr float kZoomTime = 0.2f;
}

void OnCompletedGraphic::Awake() {
    rect = GetComponent<RectTransform>();
    // Kept before ZoomIn overwrites localScale, which can no longer tell the full size afterwards.
    originalScale = transform()->localScale;
}

void OnCompletedGraphic::Show() { gameObject()->SetActive(true); }
void OnCompletedGraphic::Hide() { gameObject()->SetActive(false); }

Routine OnCompletedGraphic::ZoomIn() {
    Transform* t = transform();
    t->localScale = Vector3(0, 0, 0);
    float progress = 0;
    while (progress < 1) {
        t->localScale = Vector3::Lerp(Vector3(0, 0, 0), originalScale, progress);
        // Frames of 0.05 seconds give steps of 0, 0.25, 0.5 and 0.75.
        progress += Time::deltaTime() / kZoomTime;
        co_await EndOfFrame();
    }
}
