#pragma once
// LeadaerboardButton: the online leaderboard.
//   OnClick()   reports the best score the game has reported ("scoreBest") once more,
//               then opens the leaderboard screen
#include "runtime/core/Component.h"

class LeadaerboardButton : public Component {
    COMPONENT(LeadaerboardButton)
public:
    void OnClick();

    void Describe(Fields& f) override;
};
