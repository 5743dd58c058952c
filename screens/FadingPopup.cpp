/*
 * Runs the overlay fades as coroutines on the popup itself. Show and OutCallHide wait for their
 * fade, while Hide only starts it and returns.
 */
#include "screens/FadingPopup.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "screens/UIMotion.h"
#include "runtime/ui/Graphic.h"

void FadingPopup::Describe(Fields& f) {
    f("backgroundOverlay", backgroundOverlay);
    f.Method("Hide", &FadingPopup::Hide);
}

Routine FadingPopup::Show() {
    // Activated first, because the fade runs on this object.
    gameObject()->SetActive(true);
    Coroutine fade = StartCoroutine(DOFadeIn(backgroundOverlay));
    co_await fade;
}

void FadingPopup::Hide() { StartCoroutine(DOFadeOut(backgroundOverlay)); }

Routine FadingPopup::OutCallHide() {
    if (!gameObject()->activeInHierarchy()) co_return;
    Coroutine fade = StartCoroutine(DOFadeOut(backgroundOverlay));
    co_await fade;
}

Routine FadingPopup::DOFadeIn(Ref<Graphic> renderer) {
    co_await FadeWithoutLastStep(renderer, 0, 1, fadeInSeconds);
}

// The overlay jumps to full on the first step and falls toward 0.
Routine FadingPopup::DOFadeOut(Ref<Graphic> renderer) {
    co_await FadeWithoutLastStep(renderer, 1, 0, fadeOutSeconds);
    // Must stay last: deactivating the popup stops the routines running on it, this one included.
    gameObject()->SetActive(false);
}
