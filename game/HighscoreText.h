#pragma once
// HighscoreText: a label that shows the best score. It appears showing the
// best at once and counts toward it one point at a time while shown.
//   scoreToShow / incrementDelay / originalText   as for ScoreText
//   UpdateText()     frame routine: the counting, toward the best score
//   when enabled     scoreToShow = the best score; the first time, UpdateText starts. It is
//                    started only that once: after the label has been hidden and shown again
//                    it shows the best of the moment it appeared, without counting
//   every frame      text = originalText + scoreToShow in its shortest form
#include <string>

#include "core/Component.h"
#include "core/Ref.h"

class Text;

class HighscoreText : public Component {
    COMPONENT(HighscoreText)
public:
    Ref<Text> text;
    std::string originalText;
    float scoreToShow = 0;
    float incrementDelay = 0;

    Routine UpdateText();

    void Describe(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool started = false;
};
