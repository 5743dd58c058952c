/*
 * Copies the score keeper's numbers into the labels every frame and passes button clicks on to the
 * rate, share, shop and scene code. The rated check runs once in Start, while the preview is
 * requested again on each activation. The rate and share managers may be missing, but the score
 * keeper and the screen manager are used unchecked and must exist.
 */
#include "screens/GameOverGUI.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "score/ScoreHandler.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/GUIManager.h"
#include "screens/ScreenshotPreview.h"
#include "services/RateManager.h"
#include "services/ScreenshotShareManager.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/Text.h"

REGISTER_COMPONENT(GameOverGUI)

void GameOverGUI::Describe(Fields& f) {
    f("scoreText", scoreText);
    f("highScoreText", highScoreText);
    f("diamondText", diamondText);
    f("coinText", coinText);
    f("GetCoinButton", GetCoinButton);
    f("screenshotPreviewImage", screenshotPreviewImage);
    f("rateImage", rateImage);
    f.Method("OnRateButtonClick", &GameOverGUI::OnRateButtonClick);
    f.Method("OnGetCoinButtonClick", &GameOverGUI::OnGetCoinButtonClick);
    f.Method("OnBallShopClick", &GameOverGUI::OnBallShopClick);
    f.Method("OnShareButtonClick", &GameOverGUI::OnShareButtonClick);
    f.Method("OnPlayButtonClick", &GameOverGUI::OnPlayButtonClick);
    f.Method("Deactivate", &GameOverGUI::Deactivate);
}

void GameOverGUI::Start() {
    // Covers a rating from before this screen started; one made while it is up is handled by
    // OnRateButtonClick, which disables the image itself.
    if (PrefsKeys::isRated.Get() == 1 && rateImage) rateImage->SetEnabled(false);
}

// Deactivating the screen stops its routines, so each activation needs a fresh one.
void GameOverGUI::OnEnable() { StartCoroutine(SetScreenshotPreviewImage()); }

void GameOverGUI::Update() {
    ScoreHandler* scores = ScoreHandler::instance;
    if (scoreText) scoreText->text = std::to_string(scores->score);
    if (highScoreText) highScoreText->text = std::to_string(scores->highScore);
    if (diamondText) diamondText->text = std::to_string(scores->specialPoints);
}

void GameOverGUI::OnRateButtonClick() {
    if (rateImage) rateImage->SetEnabled(false);
    if (RateManager::instance) RateManager::instance->rateGame();
}

void GameOverGUI::OnGetCoinButtonClick() {
    if (GetCoinButton) GetCoinButton->interactable = false;
}

void GameOverGUI::OnBallShopClick() {
    // Turning the screen off stops its routines but not this call, so the shop is still opened.
    Deactivate();
    GUIManager::instance->ShowShopGUI();
}

void GameOverGUI::OnShareButtonClick() {
    // The share runs as a routine of this screen and ends early if the screen is deactivated.
    if (ScreenshotShareManager::instance)
        StartCoroutine(ScreenshotShareManager::instance->share("Download now on the appstore!"));
}

void GameOverGUI::OnPlayButtonClick() { SceneManager::LoadScene(SceneManager::GetActiveSceneName()); }

void GameOverGUI::Deactivate() { gameObject()->SetActive(false); }

Routine GameOverGUI::SetScreenshotPreviewImage() { co_await ShowScreenshotPreview(screenshotPreviewImage); }
