#pragma once
// UIMotion: the steps the screens animate with, shared by the screen manager,
// the popups and the windows. Each is a frame routine that takes one step per
// frame and waits until the end of the frame between steps; frame time
// follows the time scale, so a time scale of 0 holds them where they are.
//
// Fades of a UI element's alpha
//   FadeWithoutLastStep(renderer, from, to, duration)   alpha = from + (to - from) t for every
//                         t below 1; when t reaches 1 it ends without a last set, so a fade
//                         in ends just short of `to`
//   FadeExact(renderer, startAlpha, endAlpha, duration)  t advances first; ends on endAlpha
// Slides of a UI rectangle's anchored position
//   SlideAnchoredPosition(rect, start, target, speedMode, numbers)   see SlideNumbers; ends
//                         when the rectangle is on the target (at once if it starts there)
//   WaitAsLongAsSlide(start, target, speedMode, numbers)   the frames of that slide, moving nothing:
//                         for a step that keeps a slide's timing without the slide
//
// The callers' own members (DOFadeIn, MoveFromToTarget, ...) wrap these with
// their numbers, so each routine still belongs to the component that starts it.
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Routine.h"

class Graphic;
class RectTransform;

// How the speed of a slide changes; each sliding class names it VelocityChangeType.
enum class SlideSpeedMode { constant = 0, increase = 1, decrease = 2 };

// The three numbers of a slide, set on its first step (UI units and units per second).
struct SlideNumbers {
    float multiplier;     // increase: distance from the start x this; decrease: distance left x this
    float minimumSpeed;   // a slower speed is raised to this
    float initialSpeed;   // the speed of a constant slide
};

Routine FadeWithoutLastStep(Ref<Graphic> renderer, float from, float to, float duration);
Routine FadeExact(Ref<Graphic> renderer, float startAlpha, float endAlpha, float duration);
Routine SlideAnchoredPosition(Ref<RectTransform> rect, Vector2 start, Vector2 target, SlideSpeedMode speedMode,
                              SlideNumbers numbers);
Routine WaitAsLongAsSlide(Vector2 start, Vector2 target, SlideSpeedMode speedMode, SlideNumbers numbers);
