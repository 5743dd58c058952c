#pragma once
// PauseButton: brings in the heads-up display's pause popup with its fade.
// Time keeps running (the pause screen, PauseGUI, is the one that stops it).
//   OnClick()   starts the popup's Show on this button
#include "runtime/core/Component.h"

class PauseButton : public Component {
    COMPONENT(PauseButton)
public:
    void OnClick();

    void Describe(Fields& f) override;
};
