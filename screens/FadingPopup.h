#pragma once
// FadingPopup: what the pause popup and the game-over popup share, a popup
// whose dimming overlay fades in when it shows and out when it hides.
//   Show()          frame routine: activates the popup, fades the overlay in and ends with the fade
//   Hide()          fades the overlay out; the popup is deactivated when the fade ends
//   OutCallHide()   frame routine: Hide that can be waited for; ends at once on an inactive popup
//   DOFadeIn(renderer)    0 -> 1 over the fade-in time, without a last set
//   DOFadeOut(renderer)   1 -> 0 over the fade-out time, then the popup is deactivated
// The fades run on the popup, so deactivating it stops them.
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Graphic;

class FadingPopup : public Component {
public:
    Ref<Graphic> backgroundOverlay;

    Routine Show();
    void Hide();
    Routine OutCallHide();
    Routine DOFadeIn(Ref<Graphic> renderer);
    Routine DOFadeOut(Ref<Graphic> renderer);

    void Describe(Fields& f) override;

protected:
    FadingPopup(float fadeIn, float fadeOut) : fadeInSeconds(fadeIn), fadeOutSeconds(fadeOut) {}

private:
    float fadeInSeconds;
    float fadeOutSeconds;
};
