#pragma once
// TutorialHand: the pointing hand that glides from the step's piece to its
// target cells, again and again, until the player picks the piece up.
//
//   MoveAndFade(start, end)    routine, endless: transparent at start, fade in,
//                              glide to end, fade out, wait for the end of the frame
//   DOFadeIn() / DOFadeOut()   routines: to the full colour / to alpha 0 in fadeDuration
//   DOFade(from, to, duration) routine: a linear colour fade
//   LerpTowardsTarget(from, to, duration)   routine: a linear glide (z = 0)
//   SetTransparent()           alpha 0, colour kept
//   StopMoveAndHide()          stops the hand's own routines and makes it transparent
//
// The guide loop is run by the tutorial manager while each phase is run by the
// hand: stopping the hand's routines ends the phase under way, and the loop,
// which waits on that phase, never resumes. So a picked-up piece makes the hand
// vanish for the rest of the step, even if the piece comes back to its point.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class SpriteRenderer;

class TutorialHand : public Component {
    COMPONENT(TutorialHand)
public:
    Ref<SpriteRenderer> sr;      // found among the children when created
    Color originalColor;         // the sprite's colour when created: the fully shown hand
    float fadeDuration = 0.4f;         // seconds of each fade
    float translationVelocity = 1.5f;  // despite the name, the seconds of the glide

    Routine MoveAndFade(Vector3 start, Vector3 end);
    Routine DOFadeIn();
    Routine DOFadeOut();
    Routine DOFade(Color startColor, Color endColor, float duration);
    Routine LerpTowardsTarget(Vector3 startPos, Vector3 endPos, float duration);
    void SetTransparent();
    void StopMoveAndHide();

    void Describe(Fields& f) override;
    void Awake() override;
};
