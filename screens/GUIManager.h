#pragma once
// GUIManager: knows every screen; the rest of the game shows and hides
// screens through GUIManager::instance.
//
// Screens (activate or deactivate a screen object; three also show or hide the banner)
//   ShowInGameGUI()                      heads-up display on, then the banner
//   ShowGameOverGUI() / HideGameOverGUI()   banner hidden, then the full game-over screen on / off
//   ShowTutorialGUI() / HideTutorialGUI()   the how-to-play screen's Activate / Deactivate
//   ShowPauseGUI()                       the pause screen's Activate (time stops)
//   ShowPausePopup() / HidePausePopup()  the pause popup on / off, without its fade
//   ShowGameOverPopup() / HideGameOverPopup()   the game-over popup on / off, without its fade
//   ShowOneMoreChanceGUI() / HideOneMoreChanceGUI()
//   ShowShopGUI()                        the shop handler's Activate
//   ShowMainMenuGUI() / HideMainMenuGUI()   the main menu's Show (state menu), then banner hidden / its Hide
// The watch-video panel
//   showWatchVideoToGoon()               overlay fades in; the panel waits kPanelWaitSeconds at
//                                        kPanelOffRight, slides to kPanelShown (GUIManager.cpp)
//   hideWatchVideoToGoon(wantGameOver)   overlay fades out; the panel slides to kPanelOffLeft and is hidden;
//                                        with true also the end of the game after a declined continue
// Frame routines, all run on the screen manager
//   ShowWatchVideoPanel() / HideWatchVideoPanel()   the panel body's slide in / out
//   MoveFromToTarget(objectToMove, startPosition, targetPosition, velocityChangeType)
//                                        slide: kPanelSlide (multiplier, minimum and initial speed)
//   DOFadeIn(renderer) / DOFadeOut(renderer)   alpha 0 -> 1 / 1 -> 0 over kOverlayFadeSeconds, without a last set
//
// Why the panel's routines run here and not on the panel: the panel's object
// is deactivated at the end of its slide out, which would stop every routine
// it owns; the overlay's fade-out and the end of the game must outlive it.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "screens/UIMotion.h"

class GameOverGUI;
class GameOverPopup;
class Graphic;
class InGameGUI;
class MainMenuGUI;
class OneMoreChanceGUI;
class PauseGUI;
class PausePopup;
class RectTransform;
class ShopGUI;
class TutorialGUI;
class WatchVideoToGoon;

class GUIManager : public Component {
    COMPONENT(GUIManager)
public:
    using VelocityChangeType = SlideSpeedMode;

    static inline Ref<GUIManager> instance;
    Ref<TutorialGUI> tutorialGUI;
    Ref<PauseGUI> pauseGUI;
    Ref<ShopGUI> shopGUI;
    Ref<GameOverGUI> gameOverGUI;
    Ref<MainMenuGUI> mainMenuGUI;
    Ref<OneMoreChanceGUI> oneMoreChanceGUI;
    Ref<InGameGUI> inGameGUI;
    Ref<PausePopup> pausePopup;
    Ref<GameOverPopup> gameOverPopup;
    Ref<WatchVideoToGoon> watchVideoToGoon;
    Ref<RectTransform> watchVideoBg;              // the panel body that slides
    Ref<Graphic> watchVideoBackgroundOverlay;     // the overlay that dims the game behind it

    void ShowInGameGUI();
    void ShowGameOverGUI();
    void HideGameOverGUI();
    void ShowTutorialGUI();
    void HideTutorialGUI();
    void ShowPauseGUI();
    void ShowPausePopup();
    void HidePausePopup();
    void ShowGameOverPopup();
    void HideGameOverPopup();
    void ShowOneMoreChanceGUI();
    void HideOneMoreChanceGUI();
    void ShowShopGUI();
    void ShowMainMenuGUI();
    void HideMainMenuGUI();
    void showWatchVideoToGoon();
    void hideWatchVideoToGoon(bool wantGameOver);

    Routine ShowWatchVideoPanel();
    Routine HideWatchVideoPanel();
    Routine MoveFromToTarget(Ref<RectTransform> objectToMove, Vector3 startPosition, Vector3 targetPosition,
                             VelocityChangeType velocityChangeType);
    Routine DOFadeIn(Ref<Graphic> renderer);
    Routine DOFadeOut(Ref<Graphic> renderer);

    void Describe(Fields& f) override;
    void Awake() override;
};
