/*
 * Starts counting at each enable; stopping on disable keeps an old routine from running beside the
 * new one.
 */
#include "score/ScoreText.h"

#include "score/ScoreHandler.h"

REGISTER_COMPONENT(ScoreText)

void ScoreText::OnEnable() { StartCoroutine(UpdateText()); }

void ScoreText::OnDisable() {
    StopAllCoroutines();
    scoreToShow = 0;
}

Routine ScoreText::UpdateText() {
    return CountToward([] { return (float)ScoreHandler::instance->score; });
}
