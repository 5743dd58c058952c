/*
 * Plays the badge as one chain: PopUp switches it on and starts DOPopUp, which waits in turn for
 * the growth, the stay and the shrinking before switching it off. Both scalings go through
 * ScaleTo, and a flag keeps further calls out until ResetShown.
 */
#include "screens/HighscorePopup.h"

#include "audio/SoundsManager.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "runtime/ui/RectTransform.h"

REGISTER_COMPONENT(HighscorePopup)

namespace {
constexpr float kScaleSeconds = 0.2f;
constexpr float kStaySeconds = 3;
}  // namespace

void HighscorePopup::Describe(Fields& f) {
    f.Method("PopUp", &HighscorePopup::PopUp);
    f.Method("ResetShown", &HighscorePopup::ResetShown);
}

void HighscorePopup::Awake() {
    rect = GetComponent<RectTransform>();
    originalScale = transform()->localScale;
}

void HighscorePopup::PopUp() {
    ScoreHandler* scores = ScoreHandler::instance;
    // The first game on a device has no best worth celebrating.
    if (shown || scores->highScore <= 0 || scores->numberOfGames < 2) return;
    // Must come before StartCoroutine, as an inactive object owns no routines.
    gameObject()->SetActive(true);
    SoundsManager::instance->PlayNewHighscore();
    StartCoroutine(DOPopUp());
    // Set only once the checks have passed, so a refused call does not use up the showing.
    shown = true;
}

void HighscorePopup::ResetShown() { shown = false; }

Routine HighscorePopup::DOPopUp() {
    // ScaleTo starts from the current scale, so this zero is what makes the badge grow from
    // nothing.
    transform()->localScale = Vector3::zero();
    Coroutine grow = StartCoroutine(DOEnlarge());
    co_await grow;
    co_await WaitForSeconds(kStaySeconds);
    Coroutine shrink = StartCoroutine(DOCollapse());
    co_await shrink;
    gameObject()->SetActive(false);
}

Routine HighscorePopup::DOEnlarge() { co_await ScaleTo(originalScale); }
Routine HighscorePopup::DOCollapse() { co_await ScaleTo(Vector3::zero()); }

// Sets the scale for t before advancing t; the step that reaches 1 sets the
// target and ends without waiting.
Routine HighscorePopup::ScaleTo(Vector3 target) {
    float t = 0;
    Vector3 start = transform()->localScale;
    while (t < 1) {
        transform()->localScale = start + (target - start) * t;
        // With frames of 0.08 s, t runs 0, 0.4, 0.8: two passes leave the badge at 0 and 0.4 of
        // the way, and the third reaches 1.2 and lands on the target.
        t += Time::deltaTime() / kScaleSeconds;
        if (t >= 1) {
            transform()->localScale = target;
            co_return;
        }
        co_await EndOfFrame();
    }
}
