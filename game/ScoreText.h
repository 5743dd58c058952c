#pragma once
// ScoreText: a label that shows the running score, counting toward it one
// point at a time. The text the label has in the scene stays in front of the
// number.
//   scoreToShow      the number shown now; the game manager writes it to show a value at once
//   incrementDelay   seconds between two counting steps (setting); 0 or less: no counting
//   UpdateText()     frame routine: one step up per incrementDelay plus a frame, one step
//                    down per incrementDelay; with no delay it jumps to the score
//   when enabled     UpdateText starts
//   when disabled    its routines stop and scoreToShow becomes 0, so it counts up from 0
//                    when shown again unless somebody sets scoreToShow first
//   every frame      text = originalText + scoreToShow in its shortest form
#include <string>

#include "core/Component.h"
#include "core/Ref.h"

class Text;

class ScoreText : public Component {
    COMPONENT(ScoreText)
public:
    Ref<Text> text;
    std::string originalText;
    float scoreToShow = 0;
    float incrementDelay = 0;

    Routine UpdateText();

    void Describe(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
