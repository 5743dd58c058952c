#include "screens/HighscorePopup.h"

#include "audio/SoundsManager.h"
#include "core/Fields.h"
#include "core/GameObject.h"
#include "game/ScoreHandler.h"

REGISTER_COMPONENT(HighscorePopup)

void HighscorePopup::Describe(Fields& f) {
    f.Method("PopUp", &HighscorePopup::PopUp);
    f.Method("ResetShown", &HighscorePopup::ResetShown);
}

void HighscorePopup::PopUp() {
    ScoreHandler* scores = ScoreHandler::instance;
    // The first game on a device has no best worth celebrating.
    if (shown || !scores || scores->highScore <= 0 || scores->numberOfGames < 2) return;
    gameObject()->SetActive(true);
    if (SoundsManager::instance) SoundsManager::instance->PlayNewHighscore();
    shown = true;
}

void HighscorePopup::ResetShown() { shown = false; }
