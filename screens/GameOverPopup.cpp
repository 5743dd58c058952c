#include "screens/GameOverPopup.h"

REGISTER_COMPONENT(GameOverPopup)

Routine GameOverPopup::Show() { co_return; }

void GameOverPopup::Hide() {}
