#include "tutorial/TutorialHand.h"

REGISTER_COMPONENT(TutorialHand)

void TutorialHand::StopMoveAndHide() {}
