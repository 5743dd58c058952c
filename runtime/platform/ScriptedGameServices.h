#pragma once
// ScriptedGameServices: game services of headless runs and tests. Nothing
// leaves the process; answers come at once, on the caller's thread.
//
//   SetSignInSucceeds(bool)   what the next sign-ins answer (default: success)
//
// A score report succeeds when the player is signed in, as the real service
// refuses reports from a player it does not know.
#include "runtime/platform/GameServices.h"

class ScriptedGameServices : public GameServices {
public:
    void SetSignInSucceeds(bool succeeds) { signInSucceeds = succeeds; }
    bool IsSignedIn() const override { return signedIn; }

protected:
    void DoSignIn(std::function<void(bool)> done) override;
    void DoReportScore(long score, const std::string& boardId, std::function<void(bool)> done) override;
    void DoShowLeaderboard(const std::string&) override {}

private:
    bool signInSucceeds = true;
    bool signedIn = false;
};
