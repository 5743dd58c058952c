#include "services/Leaderboard.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/platform/Platform.h"

REGISTER_COMPONENT(Leaderboard)

void Leaderboard::Describe(Fields& f) {
    f("googlePlayLeaderboardID", googlePlayLeaderboardID);
    f("gameCenterLeaderboardID", gameCenterLeaderboardID);
    f("leaderboardIdToUse", leaderboardIdToUse);
    f("isLogged", isLogged);
}

void Leaderboard::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    instance = this;
    initialize();
    signIn();
}

// This build has one game service, the installed one, so making it the
// active social service is choosing its board id.
void Leaderboard::initialize() { leaderboardIdToUse = googlePlayLeaderboardID; }

// A real service may answer later, on a thread of its own, after this
// component is gone: the answer goes through a Ref.
void Leaderboard::signIn() {
    Ref<Leaderboard> self = this;
    Platform::gameServices().SignIn([self](bool success) {
        if (self) self->isLogged = success;
    });
}

void Leaderboard::reportScore(long score) { Platform::gameServices().ReportScore(score, leaderboardIdToUse, {}); }

void Leaderboard::showLeaderboard() {
    Platform::gameServices().ShowLeaderboard(leaderboardIdToUse);
    Debug::Log("Displaying Leaderboard");
}
