#pragma once
// TutorialHand: the pointing hand of the tutorial.
//
// NOT BUILT YET: a stand-in; the tutorial presentation issue replaces it.
//   StopMoveAndHide()   ends the hand's loop and hides it (does nothing here)
#include "core/Component.h"

class TutorialHand : public Component {
    COMPONENT(TutorialHand)
public:
    void StopMoveAndHide();
};
