#include "game/HighscoreText.h"

#include "core/Fields.h"
#include "core/GameObject.h"
#include "game/EndOfTheNextFrame.h"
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
    auto target = [] { return ScoreHandler::instance ? (float)ScoreHandler::instance->highScore : 0.0f; };
    while (true) {
        if (ScoreHandler::instance) {
            bool counting = scoreToShow < target() || scoreToShow > target();
            if (incrementDelay <= 0) {
                scoreToShow = target();
            } else {
                while (counting) {
                    counting = scoreToShow < target();
                    if (counting) scoreToShow += 1;
                    counting = scoreToShow > target();
                    if (counting) scoreToShow -= 1;
                    co_await WaitForSeconds(incrementDelay);
                }
            }
        }
        co_await EndOfTheNextFrame();
    }
}
