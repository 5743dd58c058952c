#pragma once
// TutorialGUI: the how-to-play screen.
//
// NOT BUILT YET: a stand-in so the screen manager can name it; the tutorial
// presentation issue replaces it (the pause of time, "TUTORIALSHOWN", the
// sound toggle).
//   Activate() / Deactivate()   the screen on / off
#include "core/Component.h"

class TutorialGUI : public Component {
    COMPONENT(TutorialGUI)
public:
    void Activate();
    void Deactivate();

    void Describe(Fields& f) override;
};
