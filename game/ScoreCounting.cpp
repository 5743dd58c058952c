#include "game/ScoreCounting.h"

#include "game/EndOfTheNextFrame.h"

// After a step up the loop ends (the label is not above the score), so the
// next step waits for the end of the frame too; a step down keeps the loop.
Routine CountTowardTarget(float& scoreToShow, const float& incrementDelay, std::function<std::optional<float>()> target) {
    while (true) {
        if (std::optional<float> goal = target()) {
            bool counting = scoreToShow < *goal || scoreToShow > *goal;
            if (incrementDelay <= 0) {
                scoreToShow = *goal;
            } else {
                while (counting) {
                    float now = target().value_or(scoreToShow);
                    counting = scoreToShow < now;
                    if (counting) scoreToShow += 1;
                    counting = scoreToShow > now;
                    if (counting) scoreToShow -= 1;
                    co_await WaitForSeconds(incrementDelay);
                }
            }
        }
        co_await EndOfTheNextFrame();
    }
}
