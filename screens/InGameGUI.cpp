#include "screens/InGameGUI.h"

#include "core/Fields.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(InGameGUI)

void InGameGUI::Describe(Fields& f) {
    f("scoreText", scoreText);
    f("highscorePopup", highscorePopup);
    f("noMoreMovesPopup", noMoreMovesPopup);
    f("gameOverPopup", gameOverPopup);
}

void InGameGUI::Awake() {
    instance = this;
    if (!highscorePopup) highscorePopup = GetComponentInChildren<HighscorePopup>(true);
    if (!noMoreMovesPopup) noMoreMovesPopup = GetComponentInChildren<NoMoreMovesPopUp>(true);
    if (!gameOverPopup) gameOverPopup = GetComponentInChildren<GameOverPopup>(true);
    if (!scoreText) scoreText = GetComponentInChildren<ScoreText>();
}
