#pragma once
// NoMoreMovesPopUp: the popup that tells the player no piece fits.
//
// NOT BUILT YET: a stand-in; the popups issue replaces it with the fade and
// the sliding message.
//   Show()   frame routine that ends when the popup has appeared (at once here)
//   Hide()   hides the popup (does nothing here)
#include "core/Component.h"

class NoMoreMovesPopUp : public Component {
    COMPONENT(NoMoreMovesPopUp)
public:
    Routine Show();
    void Hide();
};
