#include "score/ScoreLabel.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "score/EndOfTheNextFrame.h"
#include "score/ShortestNumber.h"
#include "runtime/ui/Text.h"

void ScoreLabel::Describe(Fields& f) {
    f("scoreToShow", scoreToShow);
    f("incrementDelay", incrementDelay);
}

void ScoreLabel::Awake() {
    text = GetComponent<Text>();
    if (text) originalText = text->text;
}

void ScoreLabel::Update() {
    if (text) text->text = originalText + ShortestNumber(scoreToShow);
}

// After a step up the loop ends (the label is not above the score), so the
// next step waits for the end of the frame too; a step down keeps the loop.
// The routine belongs to the label and stops with it, so it may use the
// label's numbers directly.
Routine ScoreLabel::CountToward(std::function<float()> target) {
    while (true) {
        const float goal = target();
        bool counting = scoreToShow < goal || scoreToShow > goal;
        if (incrementDelay <= 0) {
            scoreToShow = goal;
        } else {
            while (counting) {
                float now = target();
                counting = scoreToShow < now;
                if (counting) scoreToShow += 1;
                counting = scoreToShow > now;
                if (counting) scoreToShow -= 1;
                co_await WaitForSeconds(incrementDelay);
            }
        }
        co_await EndOfTheNextFrame();
    }
}
