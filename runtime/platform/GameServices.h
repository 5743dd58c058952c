#pragma once
// GameServices: the platform's game-services SDK (player sign-in, leaderboards).
//
//   SignIn(done)                          authenticates the local player; done(success)
//   IsSignedIn()                          the result of the last sign-in
//   ReportScore(score, boardId, done)     posts a score; done(success)
//   ShowLeaderboard(boardId)              opens the SDK's own leaderboard screen
//   CallsAsJson()                         every request, in order:
//        {"call":"signIn"} {"call":"reportScore","score":N,"board":ID}
//        {"call":"showLeaderboard","board":ID}
//
// Answers may come later and, with a real SDK, on another thread; callers
// keep the callbacks thread-safe. Callbacks may be empty. Board ids are game
// settings, never written here.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/platform/CallRecord.h"

class GameServices {
public:
    virtual ~GameServices() = default;

    void SignIn(std::function<void(bool success)> done);
    virtual bool IsSignedIn() const = 0;
    void ReportScore(long score, const std::string& boardId, std::function<void(bool success)> done);
    void ShowLeaderboard(const std::string& boardId);
    nlohmann::json CallsAsJson() const { return record.AsJson(); }

protected:
    // Recorded by the public operations first, so every implementation dumps alike.
    virtual void DoSignIn(std::function<void(bool)> done) = 0;
    virtual void DoReportScore(long score, const std::string& boardId, std::function<void(bool)> done) = 0;
    virtual void DoShowLeaderboard(const std::string& boardId) = 0;

    CallRecord record;
};
