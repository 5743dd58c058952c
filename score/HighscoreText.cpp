/*
 * Shows the best score as soon as the label is enabled and starts the counting routine only the
 * first time.
 */
#include "score/HighscoreText.h"

#include "score/ScoreHandler.h"

REGISTER_COMPONENT(HighscoreText)

void HighscoreText::OnEnable() {
    scoreToShow = (float)ScoreHandler::instance->highScore;
    if (started) return;
    started = true;
    StartCoroutine(UpdateText());
}

Routine HighscoreText::UpdateText() {
    return CountToward([] { return (float)ScoreHandler::instance->highScore; });
}
