#pragma once
// HighscorePopup: the new-best badge of the heads-up display, raised by the
// score keeper's OnScoredHighscore event (wired in the scene).
//   PopUp()        at most once until reset, from the second game on, when the best is
//                  above 0: the badge shows, the new-best sound plays, DOPopUp runs
//   ResetShown()   lets the badge pop up again
//   DOPopUp()      frame routine: scale 0, grow kScaleSeconds, stay kStaySeconds, shrink
//                  kScaleSeconds, badge hidden (HighscorePopup.cpp)
//   DOEnlarge() / DOCollapse()   the current scale -> originalScale / (0, 0, 0) in kScaleSeconds,
//                  ending exactly there
// The routines run on the badge, so hiding the heads-up display stops them.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class RectTransform;

class HighscorePopup : public Component {
    COMPONENT(HighscorePopup)
public:
    Ref<RectTransform> rect;   // the badge's own rectangle, taken when created
    Vector3 originalScale;     // its local scale when created

    void PopUp();
    void ResetShown();
    Routine DOPopUp();
    Routine DOEnlarge();
    Routine DOCollapse();
    bool WasShown() const { return shown; }

    void Describe(Fields& f) override;
    void Awake() override;

private:
    Routine ScaleTo(Vector3 target);
    bool shown = false;
};
