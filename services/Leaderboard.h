#pragma once
// Leaderboard: posts best scores to the platform's online leaderboard.
//
// NOT BUILT YET: a stand-in that forwards to the platform's game services; the
// leaderboard issue replaces it (sign-in, surviving scene loads).
//   reportScore(score)    posts the score to leaderboardIdToUse
//   showLeaderboard()     opens the leaderboard screen
#include <string>

#include "core/Component.h"
#include "core/Ref.h"

class Leaderboard : public Component {
    COMPONENT(Leaderboard)
public:
    static inline Ref<Leaderboard> instance;
    std::string googlePlayLeaderboardID;
    std::string gameCenterLeaderboardID;
    std::string leaderboardIdToUse;

    void reportScore(long score);
    void showLeaderboard();

    void Describe(Fields& f) override;
    void Awake() override;
};
