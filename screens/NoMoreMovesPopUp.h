#pragma once
// NoMoreMovesPopUp: tells the player that no piece fits, inside the heads-up display.
//   Show()    frame routine: activates the popup, fades the overlay in over fadeInDuration
//             and, meanwhile, slides the message in from the right and out to the left;
//             ends when the message has left
//   Hide()    deactivates the popup at once (the game manager calls it after Show)
//   DOAnimateNoMoreMovesTextRect()   the message: kMessageStart -> (0, 0) slowing down,
//                                    then (0, 0) -> -kMessageStart speeding up (NoMoreMovesPopUp.cpp)
//   MoveFromToTarget(...)   slide: kMessageSlide (multiplier, minimum and initial speed)
//   DOFadeIn(renderer)      0 -> 1 over fadeInDuration, without a last set
// Every routine runs on the popup.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "screens/UIMotion.h"

class Graphic;
class RectTransform;

class NoMoreMovesPopUp : public Component {
    COMPONENT(NoMoreMovesPopUp)
public:
    using VelocityChangeType = SlideSpeedMode;

    float fadeInDuration = 0;
    Ref<Graphic> backgroundOverlay;
    Ref<RectTransform> noMoreMovesTextRect;

    Routine Show();
    void Hide();
    Routine DOAnimateNoMoreMovesTextRect();
    Routine MoveFromToTarget(Ref<RectTransform> objectToMove, Vector3 startPosition, Vector3 targetPosition,
                             VelocityChangeType velocityChangeType);
    Routine DOFadeIn(Ref<Graphic> renderer);

    void Describe(Fields& f) override;
};
