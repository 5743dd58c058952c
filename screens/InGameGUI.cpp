/*
 * Collects the parts of the heads-up display once in Awake, then forwards clicks to the screen
 * manager and the tutorial. Its canvas order can be changed for a while and put back, which the
 * tutorial does through a callback installed here, so that code need not know this class. Other
 * code reaches the popups and the label through the references kept here.
 */
#include "screens/InGameGUI.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "score/ScoreText.h"
#include "screens/GUIManager.h"
#include "screens/GameOverPopup.h"
#include "screens/HighscorePopup.h"
#include "screens/NoMoreMovesPopUp.h"
#include "screens/PausePopup.h"
#include "screens/ScreenshotPreview.h"
#include "tutorial/TutorialManager.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RawImage.h"

REGISTER_COMPONENT(InGameGUI)

namespace {
// The tutorial puts the heads-up display behind itself through this, the screens being above it.
const bool kGoesBehindTheTutorial = (TutorialManager::headsUpDisplayBehind = [](bool behind) {
    // The callback is installed during static initialisation, by a comma expression that yields
    // true, so the display is looked up at each call instead of being captured.
    InGameGUI* hud = GUIManager::instance->inGameGUI.get();
    if (!hud) return;
    if (behind) hud->SetSortingOrder(0);
    else hud->ResetOriginalSortingOrder();
}, true);
}  // namespace

// The popups, the label and the canvas are found when created; they are
// described so that the state dump shows them.
void InGameGUI::Describe(Fields& f) {
    f("originalOrderInLayer", originalOrderInLayer);
    f("canvas", canvas);
    f("scoreText", scoreText);
    f("highscorePopup", highscorePopup);
    f("noMoreMovesPopup", noMoreMovesPopup);
    f("pausePopup", pausePopup);
    f("gameOverPopup", gameOverPopup);
    f("screenshotPreviewImage", screenshotPreviewImage);
    f.Method("OnPauseButtonClick", &InGameGUI::OnPauseButtonClick);
    f.Method("OnTutorialButtonClick", &InGameGUI::OnTutorialButtonClick);
    f.Method("OnRefreshButtonClick", &InGameGUI::OnRefreshButtonClick);
    f.Method("SetSortingOrder", &InGameGUI::SetSortingOrder);
    f.Method("ResetOriginalSortingOrder", &InGameGUI::ResetOriginalSortingOrder);
    f.Method("ResetGUI", &InGameGUI::ResetGUI);
}

void InGameGUI::Awake() {
    instance = this;
    // A popup is switched off while closed, so the search has to include inactive children or the
    // reference would stay null.
    highscorePopup = GetComponentInChildren<HighscorePopup>(true);
    noMoreMovesPopup = GetComponentInChildren<NoMoreMovesPopUp>(true);
    pausePopup = GetComponentInChildren<PausePopup>(true);
    gameOverPopup = GetComponentInChildren<GameOverPopup>(true);
    scoreText = GetComponentInChildren<ScoreText>();
    canvas = GetComponent<Canvas>();
    // Read before SetSortingOrder can change it. Without a canvas it stays 0 and both order
    // methods do nothing.
    if (canvas) originalOrderInLayer = canvas->sortingOrder;
}

void InGameGUI::OnPauseButtonClick() {
    GUIManager::instance->ShowPauseGUI();
}

void InGameGUI::OnTutorialButtonClick() {
    TutorialManager::instance->Show(0, 0);
}

void InGameGUI::SetSortingOrder(int value) {
    // Leaves originalOrderInLayer alone, so repeated calls still reset to the first value: an
    // order of 5 set to 0 twice comes back as 5.
    if (canvas) canvas->sortingOrder = value;
}

void InGameGUI::ResetOriginalSortingOrder() {
    if (canvas) canvas->sortingOrder = originalOrderInLayer;
}

Routine InGameGUI::SetScreenshotPreviewImage() { co_await ShowScreenshotPreview(screenshotPreviewImage); }

void InGameGUI::ResetGUI() {
    // Clears only the flag; a badge already on display plays its routine to the end.
    if (highscorePopup) highscorePopup->ResetShown();
    StartCoroutine(SetScreenshotPreviewImage());
}
