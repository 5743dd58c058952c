/*
 * Opens and closes a window by running two routines side by side, one scaling the body and one
 * fading the overlay, over the same duration. Show starts the pair and ends a frame later, while
 * Hide waits for the fade because it then deactivates the object that both routines run on. Awake
 * has to record the body's scale first, since that is the size Show grows to.
 */
#include "screens/GUIWindow.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "screens/UIMotion.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"

REGISTER_COMPONENT(GUIWindow)

void GUIWindow::Describe(Fields& f) {
    f("window", window);
    f("backgroundOverlay", backgroundOverlay);
    f.Method("OnExitButtonClick", &GUIWindow::OnExitButtonClick);
    f.Method("OnShowButtonClick", &GUIWindow::OnShowButtonClick);
}

void GUIWindow::Awake() {
    if (!window) return;
    originalScale = window->transform()->localScale;
    // The transform holds a single angle about z, so it is stored as the z of a vector, the form
    // DORotateRectTransform takes and reads back through z.
    originalRotation = Vector3(0, 0, window->transform()->localRotation);
}

Routine GUIWindow::Show() {
    gameObject()->SetActive(true);
    StartCoroutine(DOScaleRectTransform(window, Vector3::zero(), originalScale, showAnimationDuration));
    // Read before the fade starts, because the fade begins at 0 and the overlay's own alpha would
    // no longer give the target.
    float alpha = backgroundOverlay ? backgroundOverlay->GetAlpha() : 0;
    StartCoroutine(DOFadeCanvasRenderer(backgroundOverlay, 0, alpha, showAnimationDuration));
    co_await NextFrame();
}

Routine GUIWindow::Hide() {
    Vector3 scale = window ? window->transform()->localScale : Vector3::zero();
    StartCoroutine(DOScaleRectTransform(window, scale, Vector3::zero(), showAnimationDuration));
    float alpha = backgroundOverlay ? backgroundOverlay->GetAlpha() : 0;
    Coroutine fade = StartCoroutine(DOFadeCanvasRenderer(backgroundOverlay, alpha, 0, showAnimationDuration));
    co_await fade;
    gameObject()->SetActive(false);
}

void GUIWindow::OnExitButtonClick() { StartCoroutine(Hide()); }

// The window's object is off while it is closed, and an inactive object owns
// no routines: it is switched on first, then Show runs on it.
void GUIWindow::OnShowButtonClick() {
    gameObject()->SetActive(true);
    StartCoroutine(Show());
}

Routine GUIWindow::DOScaleRectTransform(Ref<RectTransform> rectToScale, Vector3 start, Vector3 end, float duration) {
    if (!rectToScale) co_return;
    float t = 0;
    rectToScale->transform()->localScale = start;
    while (rectToScale) {
        // The first step comes before any wait. With a duration of 0.12 and frames of 0.05 s, t is
        // about 0.42, 0.83 and 1.25, so the third step sets end itself and no overshoot is
        // applied.
        t += Time::deltaTime() / duration;
        if (t >= 1) {
            rectToScale->transform()->localScale = end;
            co_return;
        }
        rectToScale->transform()->localScale = Vector3::Lerp(start, end, t);
        co_await EndOfFrame();
    }
}

Routine GUIWindow::DORotateRectTransform(Ref<RectTransform> rectToRotate, Vector3 start, Vector3 end, float duration) {
    if (!rectToRotate) co_return;
    float t = 0;
    rectToRotate->transform()->localRotation = 90;
    while (rectToRotate) {
        t += Time::deltaTime() / duration;
        if (t >= 1) {
            rectToRotate->transform()->localRotation = end.z;
            co_return;
        }
        rectToRotate->transform()->localRotation = Vector3::Lerp(start, end, t).z;
        co_await EndOfFrame();
    }
}

Routine GUIWindow::DOFadeCanvasRenderer(Ref<Graphic> rendererToFade, float startAlpha, float endAlpha, float duration) {
    co_await FadeExact(rendererToFade, startAlpha, endAlpha, duration);
}
