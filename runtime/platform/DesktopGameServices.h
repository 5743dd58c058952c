#pragma once
// DesktopGameServices: game services for a desktop with no online service.
// The local player, named after the operating system's user, is signed in at
// once; posted scores are kept in the preferences file's scores table, in the
// frame's transaction, so a score is on disk with the frame that posted it;
// the leaderboard screen is LeaderboardScreen, drawn over the game.
//
//   DesktopGameServices(playerName)   empty: the operating system's user name
//   PlayerName()
//   LocalUserName()                   $USER, $LOGNAME or the account's name; "Player" without one
//
// Like an online leaderboard, a player's repeat of a score already on the
// board (the leaderboard button posts the stored best each time) adds no
// second row.
#include <string>

#include "runtime/platform/GameServices.h"

class DesktopGameServices : public GameServices {
public:
    explicit DesktopGameServices(std::string playerName = "");
    bool IsSignedIn() const override { return signedIn; }
    const std::string& PlayerName() const { return player; }
    static std::string LocalUserName();

protected:
    void DoSignIn(std::function<void(bool)> done) override;
    void DoReportScore(long score, const std::string& boardId, std::function<void(bool)> done) override;
    void DoShowLeaderboard(const std::string& boardId) override;

private:
    std::string player;
    bool signedIn = false;
};
