#pragma once
// HighscorePopup: the new-best badge of the heads-up display, raised by the
// score keeper's OnScoredHighscore event (wired in the scene).
//
// NOT BUILT YET: a stand-in without the badge's grow-wait-shrink animation;
// the popups issue replaces it.
//   PopUp()        once per scene, from the second game on, when the best is above 0:
//                  the badge shows and the new-best sound plays
//   ResetShown()   lets the badge pop up again
#include "core/Component.h"

class HighscorePopup : public Component {
    COMPONENT(HighscorePopup)
public:
    void PopUp();
    void ResetShown();

    void Describe(Fields& f) override;

private:
    bool shown = false;
};
