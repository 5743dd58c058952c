/*
 * Switches the game's screens and popups on and off for callers that reach it through instance or
 * by method name. Most calls just toggle a screen's object or pass the request to the screen
 * itself, and some also show or hide the ad banner. The watch-video panel is the exception: its
 * overlay fade and its slide run as separate coroutines on this manager, so they do not depend on
 * the panel's object staying active.
 */
#include "screens/GUIManager.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "screens/GameOverGUI.h"
#include "screens/GameOverPopup.h"
#include "screens/GameRequests.h"
#include "screens/InGameGUI.h"
#include "screens/MainMenuGUI.h"
#include "screens/OneMoreChanceGUI.h"
#include "screens/PauseGUI.h"
#include "screens/PausePopup.h"
#include "screens/UIMotion.h"
#include "screens/WatchVideoToGoon.h"
#include "services/CAdMobManager.h"
#include "shop/ShopGUI.h"
#include "shop/ShopHandler.h"
#include "tutorial/TutorialGUI.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"

REGISTER_COMPONENT(GUIManager)

namespace {
// The shop below the screens finds its screen and goes back to the menu through these.
const bool kServesTheShop = (ShopHandler::shopScreen = [] { return GUIManager::instance->shopGUI.get(); },
                             ShopGUI::showMainMenu = [] { GUIManager::instance->ShowMainMenuGUI(); }, true);
constexpr SlideNumbers kPanelSlide{14, 200, 600};
constexpr float kOverlayFadeSeconds = 0.8f;
constexpr float kPanelWaitSeconds = 0.55f;
constexpr Vector3 kPanelOffRight{400, 0, 0};
constexpr Vector3 kPanelOffLeft{-340, 0, 0};
constexpr Vector3 kPanelShown{0, 0, 0};

// A screen left unset in the scene is skipped silently, so callers need no test of their own.
void SetObjectActive(Component* screen, bool active) {
    if (screen) screen->gameObject()->SetActive(active);
}

// Looked up at each call and possibly null, which is why every use tests it first.
CAdMobManager* Ads() { return CAdMobManager::s_oAdMobManager.get(); }
}  // namespace

void GUIManager::Describe(Fields& f) {
    f("tutorialGUI", tutorialGUI);
    f("pauseGUI", pauseGUI);
    f("shopGUI", shopGUI);
    f("gameOverGUI", gameOverGUI);
    f("mainMenuGUI", mainMenuGUI);
    f("oneMoreChanceGUI", oneMoreChanceGUI);
    f("inGameGUI", inGameGUI);
    f("pausePopup", pausePopup);
    f("gameOverPopup", gameOverPopup);
    f("watchVideoToGoon", watchVideoToGoon);
    f("watchVideoBg", watchVideoBg);
    f("watchVideoBackgroundOverlay", watchVideoBackgroundOverlay);
    f.Method("ShowInGameGUI", &GUIManager::ShowInGameGUI);
    f.Method("ShowGameOverGUI", &GUIManager::ShowGameOverGUI);
    f.Method("HideGameOverGUI", &GUIManager::HideGameOverGUI);
    f.Method("ShowTutorialGUI", &GUIManager::ShowTutorialGUI);
    f.Method("HideTutorialGUI", &GUIManager::HideTutorialGUI);
    f.Method("ShowPauseGUI", &GUIManager::ShowPauseGUI);
    f.Method("ShowPausePopup", &GUIManager::ShowPausePopup);
    f.Method("HidePausePopup", &GUIManager::HidePausePopup);
    f.Method("ShowGameOverPopup", &GUIManager::ShowGameOverPopup);
    f.Method("HideGameOverPopup", &GUIManager::HideGameOverPopup);
    f.Method("ShowOneMoreChanceGUI", &GUIManager::ShowOneMoreChanceGUI);
    f.Method("HideOneMoreChanceGUI", &GUIManager::HideOneMoreChanceGUI);
    f.Method("ShowShopGUI", &GUIManager::ShowShopGUI);
    f.Method("ShowMainMenuGUI", &GUIManager::ShowMainMenuGUI);
    f.Method("HideMainMenuGUI", &GUIManager::HideMainMenuGUI);
    f.Method("showWatchVideoToGoon", &GUIManager::showWatchVideoToGoon);
    f.Method("hideWatchVideoToGoon", &GUIManager::hideWatchVideoToGoon);
}

// The shop hooks above are installed during static initialisation but read instance only when
// called, so this has to run before the shop uses them.
void GUIManager::Awake() { instance = this; }

void GUIManager::ShowInGameGUI() {
    SetObjectActive(inGameGUI, true);
    // The banner belongs to play: it is requested here and hidden again by the game-over screen
    // and the main menu.
    if (Ads()) Ads()->showBanner();
}

void GUIManager::ShowGameOverGUI() {
    if (Ads()) Ads()->hideBanner();
    SetObjectActive(gameOverGUI, true);
}

void GUIManager::HideGameOverGUI() { SetObjectActive(gameOverGUI, false); }

void GUIManager::ShowTutorialGUI() {
    if (tutorialGUI) tutorialGUI->Activate();
}

void GUIManager::HideTutorialGUI() {
    if (tutorialGUI) tutorialGUI->Deactivate();
}

void GUIManager::ShowPauseGUI() {
    if (pauseGUI) pauseGUI->Activate();
}

// Toggles only the object; neither this nor the matching hide calls the popup's own Show or Hide
// routines.
void GUIManager::ShowPausePopup() { SetObjectActive(pausePopup, true); }
void GUIManager::HidePausePopup() { SetObjectActive(pausePopup, false); }
void GUIManager::ShowGameOverPopup() { SetObjectActive(gameOverPopup, true); }
void GUIManager::HideGameOverPopup() { SetObjectActive(gameOverPopup, false); }
void GUIManager::ShowOneMoreChanceGUI() { SetObjectActive(oneMoreChanceGUI, true); }
void GUIManager::HideOneMoreChanceGUI() { SetObjectActive(oneMoreChanceGUI, false); }

void GUIManager::ShowShopGUI() {
    // Opening goes through ShopHandler, which can get the screen back from this manager through
    // the shopScreen hook.
    ShopHandler::instance->Activate();
}

void GUIManager::ShowMainMenuGUI() {
    if (mainMenuGUI) mainMenuGUI->Show();
    // Outside the test above, so the banner goes away even when no menu screen is set.
    if (Ads()) Ads()->hideBanner();
}

void GUIManager::HideMainMenuGUI() {
    if (mainMenuGUI) mainMenuGUI->Hide();
}

void GUIManager::showWatchVideoToGoon() {
    SetObjectActive(watchVideoToGoon, true);
    // Both routines run side by side: the panel starts sliding after 0.55 s, while the 0.8 s
    // overlay fade still has about a quarter of a second to go.
    StartCoroutine(DOFadeIn(watchVideoBackgroundOverlay));
    StartCoroutine(ShowWatchVideoPanel());
}

void GUIManager::hideWatchVideoToGoon(bool wantGameOver) {
    StartCoroutine(DOFadeOut(watchVideoBackgroundOverlay));
    StartCoroutine(HideWatchVideoPanel());
    // The declined-continue request starts alongside the closing animation and does not wait for
    // the panel to leave. With false, the panel just closes.
    if (wantGameOver)
        StartCoroutine(GameRequests::declinedContinue());
}

Routine GUIManager::ShowWatchVideoPanel() {
    // Comes before the wait, so the game enters its game-over state without waiting for the panel
    // to arrive.
    GameRequests::enterGameOver();
    // Parked off to the right before the wait; otherwise the panel would stand at its previous
    // position until the slide begins.
    if (watchVideoBg) watchVideoBg->anchoredPosition = kPanelOffRight.xy();
    co_await WaitForSeconds(kPanelWaitSeconds);
    Coroutine slide = StartCoroutine(MoveFromToTarget(watchVideoBg, kPanelOffRight, kPanelShown, VelocityChangeType::decrease));
    co_await slide;
}

Routine GUIManager::HideWatchVideoPanel() {
    // The exit starts from the centre and carries on leftward, so the panel enters from x = 400
    // and leaves toward x = -340.
    if (watchVideoBg) watchVideoBg->anchoredPosition = kPanelShown.xy();
    Coroutine slide = StartCoroutine(MoveFromToTarget(watchVideoBg, kPanelShown, kPanelOffLeft, VelocityChangeType::decrease));
    co_await slide;
    // Only after the slide has been awaited, since switching the object off sooner would cut the
    // exit short.
    SetObjectActive(watchVideoToGoon, false);
}

Routine GUIManager::MoveFromToTarget(Ref<RectTransform> objectToMove, Vector3 startPosition, Vector3 targetPosition,
                                     VelocityChangeType velocityChangeType) {
    co_await SlideAnchoredPosition(objectToMove, startPosition.xy(), targetPosition.xy(),
                                   velocityChangeType, kPanelSlide);
}

Routine GUIManager::DOFadeIn(Ref<Graphic> renderer) {
    co_await FadeWithoutLastStep(renderer, 0, 1, kOverlayFadeSeconds);
}

// Unlike the fade out in FadingPopup, this one leaves its object active; HideWatchVideoPanel does
// the switching off.
Routine GUIManager::DOFadeOut(Ref<Graphic> renderer) {
    co_await FadeWithoutLastStep(renderer, 1, 0, kOverlayFadeSeconds);
}
