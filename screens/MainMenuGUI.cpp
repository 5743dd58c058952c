/*
 * Runs the main menu: it keeps the two counters current and passes button clicks on to the game
 * requests and the screen manager. Awake has to run before the first Update, since each frame
 * builds the texts from the captions saved there.
 */
#include "screens/MainMenuGUI.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "score/ScoreHandler.h"
#include "screens/GameRequests.h"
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
    // Built from the saved caption, not from the text on show, or each frame would add the number
    // once more: "Best " with 120 stays "Best 120" instead of growing to "Best 120120".
    if (highscoreText) highscoreText->text = originalHighScoreText + std::to_string(scores->highScore);
    if (gamesPlayedText) gamesPlayedText->text = originalGamesPlayedText + std::to_string(scores->numberOfGames);
}

void MainMenuGUI::Show() {
    GameRequests::enterMenu();
    gameObject()->SetActive(true);
}

void MainMenuGUI::Hide() { gameObject()->SetActive(false); }

void MainMenuGUI::OnPlayButtonClick() {
    GameRequests::startAndResume();
}

void MainMenuGUI::OnShopButtonClick() {
    gameObject()->SetActive(false);
    GUIManager::instance->ShowShopGUI();
}
