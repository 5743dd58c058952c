#include "screens/MainMenuGUI.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "screens/GUIManager.h"
#include "runtime/ui/Text.h"

REGISTER_COMPONENT(MainMenuGUI)

void MainMenuGUI::Describe(Fields& f) {
    f("highscoreText", highscoreText);
    f("gamesPlayedText", gamesPlayedText);
    f.Method("Show", &MainMenuGUI::Show);
    f.Method("Hide", &MainMenuGUI::Hide);
    f.Method("OnPlayButtonClick", &MainMenuGUI::OnPlayButtonClick);
    f.Method("OnShopButtonClick", &MainMenuGUI::OnShopButtonClick);
    f.Method("OnSettingsButtonClick", &MainMenuGUI::OnSettingsButtonClick);
}

void MainMenuGUI::Awake() {
    instance = this;
    if (highscoreText) originalHighScoreText = highscoreText->text;
    if (gamesPlayedText) originalGamesPlayedText = gamesPlayedText->text;
}

void MainMenuGUI::Update() {
    ScoreHandler* scores = ScoreHandler::instance;
    if (!scores) return;
    if (highscoreText) highscoreText->text = originalHighScoreText + std::to_string(scores->highScore);
    if (gamesPlayedText) gamesPlayedText->text = originalGamesPlayedText + std::to_string(scores->numberOfGames);
}

void MainMenuGUI::Show() {
    TavrinGameManager::instance->gameState = TavrinGameManager::GameState::menu;
    gameObject()->SetActive(true);
}

void MainMenuGUI::Hide() { gameObject()->SetActive(false); }

void MainMenuGUI::OnPlayButtonClick() {
    TavrinGameManager::instance->StartAndResume();
}

void MainMenuGUI::OnShopButtonClick() {
    gameObject()->SetActive(false);
    GUIManager::instance->ShowShopGUI();
}
