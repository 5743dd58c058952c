/*
 * Records each request as a JSON object, then hands it to the implementation together with any
 * callback. The record tells what was asked, not whether it succeeded.
 */
#include "runtime/platform/GameServices.h"

void GameServices::SignIn(std::function<void(bool success)> done) {
    record.Add({{"call", "signIn"}});
    DoSignIn(std::move(done));
}

void GameServices::ReportScore(long score, const std::string& boardId,
                               std::function<void(bool success)> done) {
    record.Add({{"call", "reportScore"}, {"score", score}, {"board", boardId}});
    DoReportScore(score, boardId, std::move(done));
}

void GameServices::ShowLeaderboard(const std::string& boardId) {
    record.Add({{"call", "showLeaderboard"}, {"board", boardId}});
    DoShowLeaderboard(boardId);
}
