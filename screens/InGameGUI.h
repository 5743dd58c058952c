#pragma once
// InGameGUI: the heads-up display during play.
//
// NOT BUILT YET: a stand-in holding what the game manager reaches through it
// (the score label, the new-best badge and the two end-of-game popups). When created it finds them
// among its children, inactive ones included. The menus issue replaces it.
#include "core/Component.h"
#include "core/Ref.h"
#include "game/ScoreText.h"
#include "screens/GameOverPopup.h"
#include "screens/HighscorePopup.h"
#include "screens/NoMoreMovesPopUp.h"

class InGameGUI : public Component {
    COMPONENT(InGameGUI)
public:
    static inline Ref<InGameGUI> instance;
    Ref<ScoreText> scoreText;
    Ref<HighscorePopup> highscorePopup;
    Ref<NoMoreMovesPopUp> noMoreMovesPopup;
    Ref<GameOverPopup> gameOverPopup;

    void Describe(Fields& f) override;
    void Awake() override;
};
