#include "game/ScoreText.h"

#include "core/Fields.h"
#include "core/GameObject.h"
#include "game/ScoreCounting.h"
#include "game/ScoreHandler.h"
#include "game/ShortestNumber.h"
#include "ui/Text.h"

REGISTER_COMPONENT(ScoreText)

void ScoreText::Describe(Fields& f) {
    f("scoreToShow", scoreToShow);
    f("incrementDelay", incrementDelay);
}

void ScoreText::Awake() {
    text = GetComponent<Text>();
    if (text) originalText = text->text;
}

void ScoreText::OnEnable() { StartCoroutine(UpdateText()); }

void ScoreText::OnDisable() {
    StopAllCoroutines();
    scoreToShow = 0;
}

void ScoreText::Update() {
    if (text) text->text = originalText + ShortestNumber(scoreToShow);
}

Routine ScoreText::UpdateText() {
    return CountTowardTarget(scoreToShow, incrementDelay, []() -> std::optional<float> {
        if (!ScoreHandler::instance) return std::nullopt;
        return (float)ScoreHandler::instance->score;
    });
}
