#pragma once
// OneMoreChanceGUI: a screen offering one more chance. Only the screen
// manager's ShowOneMoreChanceGUI shows it, and nothing calls that.
//   Activate() / Deactivate()        the screen on / off
//   OnOneMoreChanceButtonClick()     Deactivate
//   OnGameOverButtonClick()          Deactivate, oneMoreChanceUsed set, then the game manager's
//                                    GameOver(0), run on the game manager (this screen is off by then)
#include "runtime/core/Component.h"

class OneMoreChanceGUI : public Component {
    COMPONENT(OneMoreChanceGUI)
public:
    void Activate();
    void Deactivate();
    void OnOneMoreChanceButtonClick();
    void OnGameOverButtonClick();

    void Describe(Fields& f) override;
};
