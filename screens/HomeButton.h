#pragma once
// HomeButton: the main menu (state menu, banner hidden), then the scene is
// loaded again; the new scene starts a game as every scene start does.
//   OnClick()
#include "runtime/core/Component.h"

class HomeButton : public Component {
    COMPONENT(HomeButton)
public:
    void OnClick();

    void Describe(Fields& f) override;
};
