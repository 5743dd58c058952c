#include "game/HighscoreText.h"

#include "core/Fields.h"
#include "core/GameObject.h"
#include "game/ScoreCounting.h"
#include "game/ScoreHandler.h"
#include "game/ShortestNumber.h"
#include "ui/Text.h"

REGISTER_COMPONENT(HighscoreText)

void HighscoreText::Describe(Fields& f) {
    f("scoreToShow", scoreToShow);
    f("incrementDelay", incrementDelay);
}

void HighscoreText::Awake() {
    text = GetComponent<Text>();
    if (text) originalText = text->text;
}

void HighscoreText::OnEnable() {
    if (ScoreHandler::instance) scoreToShow = (float)ScoreHandler::instance->highScore;
    if (started) return;
    started = true;
    StartCoroutine(UpdateText());
}

void HighscoreText::Update() {
    if (text) text->text = originalText + ShortestNumber(scoreToShow);
}

Routine HighscoreText::UpdateText() {
    return CountTowardTarget(scoreToShow, incrementDelay, []() -> std::optional<float> {
        if (!ScoreHandler::instance) return std::nullopt;
        return (float)ScoreHandler::instance->highScore;
    });
}
