#pragma once
// PausePopup: the popup the heads-up display's pause button brings in; time
// keeps running under it. Its overlay fades in and out in the times it gives
// FadingPopup below.
//   Show() / Hide() / OutCallHide() / DOFadeIn / DOFadeOut   see FadingPopup
#include "screens/FadingPopup.h"

class PausePopup : public FadingPopup {
    COMPONENT(PausePopup)
public:
    Ref<Graphic> ReplayGameButton;     // the scene's replay button; nothing reads it
    Ref<Graphic> GoBackToPlayButton;   // the scene's back-to-play button; nothing reads it

    PausePopup() : FadingPopup(0.2f, 0.2f) {}
    void Describe(Fields& f) override;
};
