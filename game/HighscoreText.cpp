/*
 * Seeds the label with the best score, then counts toward it through a lambda that rereads
 * ScoreHandler, giving no goal while none exists.
 */
#include "game/HighscoreText.h"

#include "game/ScoreHandler.h"

REGISTER_COMPONENT(HighscoreText)

void HighscoreText::OnEnable() {
    if (ScoreHandler::instance) scoreToShow = (float)ScoreHandler::instance->highScore;
    if (started) return;
    started = true;
    StartCoroutine(UpdateText());
}

Routine HighscoreText::UpdateText() {
    return CountToward([]() -> std::optional<float> {
        if (!ScoreHandler::instance) return std::nullopt;
        return (float)ScoreHandler::instance->highScore;
    });
}
