#pragma once
// ScoreText: a label that shows the running score, counting toward it one
// point at a time (the shared label parts are in ScoreLabel).
//   scoreToShow      the game manager writes it to show a value at once
//   UpdateText()     frame routine: one step up per incrementDelay plus a frame, one step
//                    down per incrementDelay; with no delay it jumps to the score
//   when enabled     UpdateText starts
//   when disabled    its routines stop and scoreToShow becomes 0, so it counts up from 0
//                    when shown again unless somebody sets scoreToShow first
#include "score/ScoreLabel.h"

class ScoreText : public ScoreLabel {
    COMPONENT(ScoreText)
public:
    Routine UpdateText();

    void OnEnable() override;
    void OnDisable() override;
};
