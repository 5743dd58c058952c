/*
 * Plays the popup for a board with no moves left. Show switches the object on, starts the
 * overlay's fade and waits for the message's two slides. It doesn't wait for the fade, so the
 * message alone sets how long Show lasts.
 */
#include "screens/NoMoreMovesPopUp.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "screens/UIMotion.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"

REGISTER_COMPONENT(NoMoreMovesPopUp)

namespace {
constexpr SlideNumbers kMessageSlide{3, 50, 0};
constexpr Vector3 kMessageStart{250, 0, 0};
}  // namespace

void NoMoreMovesPopUp::Describe(Fields& f) {
    f("fadeInDuration", fadeInDuration);
    f("backgroundOverlay", backgroundOverlay);
    f("noMoreMovesTextRect", noMoreMovesTextRect);
    f.Method("Hide", &NoMoreMovesPopUp::Hide);
}

Routine NoMoreMovesPopUp::Show() {
    gameObject()->SetActive(true);
    StartCoroutine(DOFadeIn(backgroundOverlay));
    co_await DOAnimateNoMoreMovesTextRect();
}

void NoMoreMovesPopUp::Hide() { gameObject()->SetActive(false); }

Routine NoMoreMovesPopUp::DOAnimateNoMoreMovesTextRect() {
    Vector3 start = kMessageStart, centre{0, 0, 0}, end = kMessageStart * -1.0f;
    if (noMoreMovesTextRect) noMoreMovesTextRect->anchoredPosition = start.xy();
    // Speed is three times the distance left, so 750 units per second at 250 away; the minimum of
    // 50 brings the message all the way to the centre.
    Coroutine comeIn = StartCoroutine(MoveFromToTarget(noMoreMovesTextRect, start, centre, VelocityChangeType::decrease));
    co_await comeIn;
    // The distance from the centre is 0 at first, so the minimum of 50 gets the message moving;
    // from about 17 units out, three times the distance is faster and takes over.
    Coroutine leave = StartCoroutine(MoveFromToTarget(noMoreMovesTextRect, centre, end, VelocityChangeType::increase));
    co_await leave;
}

Routine NoMoreMovesPopUp::MoveFromToTarget(Ref<RectTransform> objectToMove, Vector3 startPosition,
                                           Vector3 targetPosition, VelocityChangeType velocityChangeType) {
    co_await SlideAnchoredPosition(objectToMove, startPosition.xy(), targetPosition.xy(),
                                   velocityChangeType, kMessageSlide);
}

Routine NoMoreMovesPopUp::DOFadeIn(Ref<Graphic> renderer) {
    co_await FadeWithoutLastStep(renderer, 0, 1, fadeInDuration);
}
