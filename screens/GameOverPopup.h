#pragma once
// GameOverPopup: the popup at the end of a game, inside the heads-up display.
// Its overlay fades in and out in the times it gives FadingPopup below.
//   Show() / Hide() / OutCallHide() / DOFadeIn / DOFadeOut   see FadingPopup
//   OnShareButtonClick()   starts, on the popup, the screenshot manager's share
//                          of "Download now on the appstore!"
#include "screens/FadingPopup.h"

class GameOverPopup : public FadingPopup {
    COMPONENT(GameOverPopup)
public:
    GameOverPopup() : FadingPopup(0.6f, 0.2f) {}
    void OnShareButtonClick();
    void Describe(Fields& f) override;
};
