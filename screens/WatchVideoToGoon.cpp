#include "screens/WatchVideoToGoon.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "screens/GameRequests.h"
#include "screens/GUIManager.h"
#include "screens/UIMotion.h"
#include "services/CAdMobManager.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"

REGISTER_COMPONENT(WatchVideoToGoon)

namespace {
constexpr SlideNumbers kMessageSlide{3, 20, 0};
constexpr Vector3 kMessageShown{0, 0, 0};
constexpr Vector3 kMessageComesFrom{300, 0, 0};
constexpr Vector3 kMessageLeavesTo{-300, 0, 0};   // the slide whose length the pause after a decline keeps
}  // namespace

void WatchVideoToGoon::Describe(Fields& f) {
    f("backgroundOverlay", backgroundOverlay);
    f("ReplayGameButton", ReplayGameButton);
    f("GoBackToPlayButton", GoBackToPlayButton);
    f("fadeInDuration", fadeInDuration);
    f("noMoreMovesTextRect", noMoreMovesTextRect);
    f.Method("WatchVideoToContinue", &WatchVideoToGoon::WatchVideoToContinue);
    f.Method("CloseAndGameOver", &WatchVideoToGoon::CloseAndGameOver);
}

void WatchVideoToGoon::Start() { instance = GetComponent<WatchVideoToGoon>(); }

void WatchVideoToGoon::WatchVideoToContinue() {
    if (declined) return;   // the player has said no: the panel is on its way out
    if (CAdMobManager::s_oAdMobManager) CAdMobManager::s_oAdMobManager->ShowRewardBasedVideo();
}

void WatchVideoToGoon::CloseAndGameOver() {
    if (declined) return;
    declined = true;
    StartCoroutine(hide());
}

// The answer holds until the panel comes in again (after a restart, in the same scene).
void WatchVideoToGoon::OnEnable() { declined = false; }

Routine WatchVideoToGoon::Show() {
    GameRequests::enterGameOver();
    gameObject()->SetActive(true);
    StartCoroutine(DOFadeIn(backgroundOverlay));
    co_await DOAnimateNoMoreMovesTextRect();
}

// The message stays on the panel and leaves with it: a slide of its own would
// cross the panel's border and the screen's edge. The pause before the panel
// goes is still as long as that slide, which the end of the game is timed by.
Routine WatchVideoToGoon::hide() {
    if (noMoreMovesTextRect) noMoreMovesTextRect->anchoredPosition = kMessageShown.xy();
    Coroutine hold = StartCoroutine(WaitAsLongAsSlide(kMessageShown.xy(), kMessageLeavesTo.xy(), VelocityChangeType::decrease, kMessageSlide));
    co_await hold;
    GUIManager::instance->hideWatchVideoToGoon(true);
}

Routine WatchVideoToGoon::DOAnimateNoMoreMovesTextRect() {
    if (noMoreMovesTextRect) noMoreMovesTextRect->anchoredPosition = kMessageComesFrom.xy();
    Coroutine comeIn = StartCoroutine(MoveFromToTarget(noMoreMovesTextRect, kMessageComesFrom, kMessageShown, VelocityChangeType::decrease));
    co_await comeIn;
}

Routine WatchVideoToGoon::MoveFromToTarget(Ref<RectTransform> objectToMove, Vector3 startPosition,
                                           Vector3 targetPosition, VelocityChangeType velocityChangeType) {
    co_await SlideAnchoredPosition(objectToMove, startPosition.xy(), targetPosition.xy(),
                                   velocityChangeType, kMessageSlide);
}

Routine WatchVideoToGoon::DOFadeIn(Ref<Graphic> renderer) {
    co_await FadeWithoutLastStep(renderer, 0, 1, fadeInDuration);
}
