#pragma once
// RateButton: asks the player to review the game.
//   OnClick()   the rate manager's ShowDoYouLikeGamePopup
#include "runtime/core/Component.h"

class RateButton : public Component {
    COMPONENT(RateButton)
public:
    void OnClick();

    void Describe(Fields& f) override;
};
