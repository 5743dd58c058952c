#pragma once
// RateManager: asks players to review the game.
//
// NOT BUILT YET: a stand-in whose review prompt only writes a debug line; the
// rating issue replaces it with the native dialogs.
//   ShowDoYouLikeGamePopup()   the review prompt (a debug line here)
//   rateGame()                 the same prompt
#include "core/Component.h"
#include "core/Ref.h"

class RateManager : public Component {
    COMPONENT(RateManager)
public:
    static inline Ref<RateManager> instance;

    void ShowDoYouLikeGamePopup();
    void rateGame();

    void Awake() override;
};
