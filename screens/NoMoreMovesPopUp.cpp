#include "screens/NoMoreMovesPopUp.h"

REGISTER_COMPONENT(NoMoreMovesPopUp)

Routine NoMoreMovesPopUp::Show() { co_return; }

void NoMoreMovesPopUp::Hide() {}
