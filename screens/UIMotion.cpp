/*
 * Supplies the fades and slides the screens share. Both slides take their steps from SlideStep, so
 * the one that moves nothing lasts as long as the real one at the same frame times.
 */
#include "screens/UIMotion.h"

#include "runtime/core/Time.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"

Routine FadeWithoutLastStep(Ref<Graphic> renderer, float from, float to, float duration) {
    float t = 0;
    while (t < 1) {
        if (!renderer) co_return;
        // From 0 to 1 over 0.2 s at 0.05 s a frame, this sets 0, 0.25, 0.5 and 0.75, then the loop
        // ends.
        renderer->SetAlpha(from + (to - from) * t);
        t += Time::deltaTime() / duration;
        co_await EndOfFrame();
    }
}

Routine FadeExact(Ref<Graphic> renderer, float startAlpha, float endAlpha, float duration) {
    float t = 0;
    while (renderer) {
        // Advancing before the set makes the same fade give 0.25, 0.5, 0.75 and then exactly
        // endAlpha.
        t += Time::deltaTime() / duration;
        if (t >= 1) {
            renderer->SetAlpha(endAlpha);
            co_return;
        }
        renderer->SetAlpha(startAlpha + (endAlpha - startAlpha) * t);
        co_await EndOfFrame();
    }
}

namespace {
// One frame of a slide from `at` towards `target`; `speed` carries a constant slide's speed.
Vector2 SlideStep(Vector2 at, Vector2 start, Vector2 target, SlideSpeedMode speedMode, SlideNumbers numbers,
                  float& speed) {
    if (speedMode == SlideSpeedMode::decrease) speed = Vector2::Distance(at, target) * numbers.multiplier;
    if (speedMode == SlideSpeedMode::increase) speed = Vector2::Distance(at, start) * numbers.multiplier;
    // Without a minimum, an increasing slide would never leave its start, where the distance is 0,
    // and a decreasing one would crawl near its target.
    if (speed < numbers.minimumSpeed) speed = numbers.minimumSpeed;
    // MoveTowards doesn't overshoot and lands exactly on the target, which the callers' equality
    // tests need to end.
    return Vector3::MoveTowards(at, target, speed * Time::deltaTime()).xy();
}
}  // namespace

Routine SlideAnchoredPosition(Ref<RectTransform> rect, Vector2 start, Vector2 target, SlideSpeedMode speedMode,
                              SlideNumbers numbers) {
    float speed = numbers.initialSpeed;
    // Tested before each step, so a slide that starts on its target takes no frame.
    while (rect && !(rect->anchoredPosition == target)) {
        rect->anchoredPosition = SlideStep(rect->anchoredPosition, start, target, speedMode, numbers, speed);
        co_await EndOfFrame();
    }
}

Routine WaitAsLongAsSlide(Vector2 start, Vector2 target, SlideSpeedMode speedMode, SlideNumbers numbers) {
    float speed = numbers.initialSpeed;
    Vector2 at = start;
    while (!(at == target)) {
        at = SlideStep(at, start, target, speedMode, numbers, speed);
        co_await EndOfFrame();
    }
}
