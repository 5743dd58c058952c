#include "game/ScoreText.h"

#include "core/Fields.h"
#include "core/GameObject.h"
#include "game/EndOfTheNextFrame.h"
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

// After a step up the loop ends (the label is not above the score), so the
// next step waits for the end of the frame too; a step down keeps the loop.
Routine ScoreText::UpdateText() {
    auto target = [] { return ScoreHandler::instance ? (float)ScoreHandler::instance->score : 0.0f; };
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
