#include "services/Leaderboard.h"

#include "core/Fields.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(Leaderboard)

void Leaderboard::Describe(Fields& f) {
    f("googlePlayLeaderboardID", googlePlayLeaderboardID);
    f("gameCenterLeaderboardID", gameCenterLeaderboardID);
}

void Leaderboard::Awake() {
    instance = this;
    leaderboardIdToUse = googlePlayLeaderboardID;
}

void Leaderboard::reportScore(long score) { Platform::gameServices().ReportScore(score, leaderboardIdToUse, {}); }

void Leaderboard::showLeaderboard() { Platform::gameServices().ShowLeaderboard(leaderboardIdToUse); }
