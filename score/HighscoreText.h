#pragma once
// HighscoreText: a label that shows the best score (the shared label parts are
// in ScoreLabel). It appears showing the best at once and counts toward it one
// point at a time while shown.
//   UpdateText()     frame routine: the counting, toward the best score
//   when enabled     scoreToShow = the best score; the first time, UpdateText starts. It is
//                    started only that once: after the label has been hidden and shown again
//                    it shows the best of the moment it appeared, without counting
#include "score/ScoreLabel.h"

class HighscoreText : public ScoreLabel {
    COMPONENT(HighscoreText)
public:
    Routine UpdateText();

    void OnEnable() override;

private:
    bool started = false;
};
