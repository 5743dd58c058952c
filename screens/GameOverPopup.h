#pragma once
// GameOverPopup: the popup at the end of a game.
//
// NOT BUILT YET: a stand-in; the popups issue replaces it with its fade.
//   Show()   frame routine that ends when the popup has appeared (at once here)
//   Hide()   hides the popup (does nothing here)
#include "core/Component.h"

class GameOverPopup : public Component {
    COMPONENT(GameOverPopup)
public:
    Routine Show();
    void Hide();
};
