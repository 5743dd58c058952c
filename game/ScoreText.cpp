/*
 * Counts toward the live score while the label is enabled, stopping and zeroing on disable.
 */
#include "game/ScoreText.h"

#include "game/ScoreHandler.h"

REGISTER_COMPONENT(ScoreText)

void ScoreText::OnEnable() { StartCoroutine(UpdateText()); }

void ScoreText::OnDisable() {
    StopAllCoroutines();
    scoreToShow = 0;
}

Routine ScoreText::UpdateText() {
    return CountToward([]() -> std::optional<float> {
        // Looked up on every call; without a handler there is no target.
        if (!ScoreHandler::instance) return std::nullopt;
        return (float)ScoreHandler::instance->score;
    });
}
