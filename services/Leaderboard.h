#pragma once
// Leaderboard: the game's link to the platform's online leaderboard.
//
// One instance for the whole run: the first one survives scene loads, and the
// copy a reloaded scene brings along removes itself at once, so the player is
// signed in once per run.
//
//   when created          first: kept across scene loads, instance set, initialize(), signIn()
//                         later copies: their object is destroyed, nothing else
//   initialize()          the game services become the active social service;
//                         leaderboardIdToUse = googlePlayLeaderboardID
//   signIn()              authenticates the local player; isLogged = the answer
//   reportScore(score)    posts the score to leaderboardIdToUse (signed in or not;
//                         the answer is ignored and nothing is queued)
//   showLeaderboard()     opens the game services' own leaderboard screen, then logs
//                         "Displaying Leaderboard"
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Leaderboard : public Component {
    COMPONENT(Leaderboard)
public:
    static inline Ref<Leaderboard> instance;
    std::string googlePlayLeaderboardID;
    std::string gameCenterLeaderboardID;   // the iOS board; this build does not use it
    std::string leaderboardIdToUse;
    bool isLogged = false;                 // nothing reads it

    void initialize();
    void signIn();
    void reportScore(long score);
    void showLeaderboard();

    void Describe(Fields& f) override;
    void Awake() override;
};
