#pragma once
// ScoreText: the heads-up display's score label.
//
// NOT BUILT YET: a stand-in so the game flow can set the value the label shows;
// the score-label issue replaces it with the counting label.
//   scoreToShow   the value the label shows now; writing it shows it at once
#include "core/Component.h"

class ScoreText : public Component {
    COMPONENT(ScoreText)
public:
    float scoreToShow = 0;

    void Describe(Fields& f) override;
};
