#pragma once
// ScoreLabel: what the two score labels (ScoreText, HighscoreText) share. The
// text the label has in the scene stays in front of the number.
//   text / originalText   the label's Text, and its scene text taken at Awake
//   scoreToShow           the number shown now
//   incrementDelay        seconds between two counting steps (setting); 0 or less: no counting
//   every frame           text = originalText + scoreToShow in its shortest form
//   CountToward(target)   frame routine: walks scoreToShow one point at a time toward
//                         target(), waiting incrementDelay (scaled) after each step; with no
//                         delay it jumps. The score keeper is one of the game scene's
//                         required managers, so a label always has a target.
#include <functional>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Text;

class ScoreLabel : public Component {
public:
    Ref<Text> text;
    std::string originalText;
    float scoreToShow = 0;
    float incrementDelay = 0;

    void Describe(Fields& f) override;
    void Awake() override;
    void Update() override;

protected:
    Routine CountToward(std::function<float()> target);
};
