/*
 * A sprite is led through an endless cycle of fade in, glide and fade out, each phase a routine
 * that MoveAndFade waits for. Awake has to store originalColor before the first SetTransparent,
 * since every fade in aims at that colour. Without a renderer the colour steps are skipped and the
 * hand still moves.
 */
#include "tutorial/TutorialHand.h"

#include "runtime/core/Fields.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "runtime/render/SpriteRenderer.h"

REGISTER_COMPONENT(TutorialHand)

namespace {
Color LerpColor(Color a, Color b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}
}  // namespace

void TutorialHand::Describe(Fields& f) {
    f("fadeDuration", fadeDuration);
    f("translationVelocity", translationVelocity);
}

void TutorialHand::Awake() {
    sr = GetComponentInChildren<SpriteRenderer>(true);
    if (sr) originalColor = sr->color;
}

Routine TutorialHand::MoveAndFade(Vector3 start, Vector3 end) {
    while (true) {
        SetTransparent();
        transform()->SetPosition(start);
        co_await StartCoroutine(DOFadeIn());
        co_await StartCoroutine(LerpTowardsTarget(start, end, translationVelocity));
        co_await StartCoroutine(DOFadeOut());
        co_await EndOfFrame();
    }
}

Routine TutorialHand::DOFadeIn() {
    Color from = sr ? sr->color : originalColor;
    co_await DOFade(from, originalColor, fadeDuration);
}

Routine TutorialHand::DOFadeOut() {
    Color from = sr ? sr->color : originalColor;
    Color to = from;
    to.a = 0;
    co_await DOFade(from, to, fadeDuration);
}

// The end colour is set outright because t seldom lands on 1: with a duration of 0.4 and frames of
// 0.15 seconds, t goes 0, 0.375, 0.75, 1.125, and the third pass replaces its 0.75 blend with
// endColor before waiting.
Routine TutorialHand::DOFade(Color startColor, Color endColor, float duration) {
    float t = 0;
    do {
        if (sr) sr->color = LerpColor(startColor, endColor, t);
        t += Time::deltaTime() / duration;
        if (t >= 1 && sr) sr->color = endColor;
        co_await EndOfFrame();
    } while (t < 1);
}

Routine TutorialHand::LerpTowardsTarget(Vector3 startPos, Vector3 endPos, float duration) {
    float t = 0;
    do {
        transform()->SetPosition(Vector3(Mathf::Lerp(startPos.x, endPos.x, t), Mathf::Lerp(startPos.y, endPos.y, t), 0));
        t += Time::deltaTime() / duration;
        // On the way z is 0, but the last step takes endPos whole, its z included.
        if (t >= 1) transform()->SetPosition(endPos);
        co_await EndOfFrame();
    } while (t < 1);
}

void TutorialHand::SetTransparent() {
    if (!sr) return;
    sr->color.a = 0;
}

void TutorialHand::StopMoveAndHide() {
    // Stopped first, so that no fade step can raise the alpha again after it is cleared.
    StopAllCoroutines();
    SetTransparent();
}
