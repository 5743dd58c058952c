/*
 * Signs the local player in at once and keeps scores through PlayerPrefs, so the callbacks run
 * before the call returns. The player name is settled in the constructor, then marks the stored
 * scores and goes to the leaderboard screen.
 */
#include "runtime/platform/DesktopGameServices.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "runtime/platform/LeaderboardScreen.h"
#include "runtime/core/Log.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
// A user name is shown on the leaderboard, so it stays one short printable line.
std::string Printable(std::string name) {
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    return name.substr(0, 32);
}
}  // namespace

DesktopGameServices::DesktopGameServices(std::string playerName)
    : player(playerName.empty() ? LocalUserName() : Printable(std::move(playerName))) {}

std::string DesktopGameServices::LocalUserName() {
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* name = std::getenv(variable); name && *name) return Printable(name);
    // Reached only when neither variable holds a non-empty value. Both the account entry and its
    // name can be null, so each is tested before use.
    if (const passwd* account = getpwuid(getuid()); account && account->pw_name && *account->pw_name)
        return Printable(account->pw_name);
    return "Player";
}

void DesktopGameServices::DoSignIn(std::function<void(bool)> done) {
    signedIn = true;
    Debug::Log("Game services: signed in as " + player);
    if (done) done(true);
}

void DesktopGameServices::DoReportScore(long score, const std::string& boardId, std::function<void(bool)> done) {
    const std::vector<ScoreRecord> kept = PlayerPrefs::Scores();
    // A repeat has the same board, player and score: 120 after a kept 90 adds a row, a second 120
    // does not.
    const bool repeat = std::any_of(kept.begin(), kept.end(), [&](const ScoreRecord& r) {
        return r.board == boardId && r.player == player && r.score == score;
    });
    if (!repeat) {
        PlayerPrefs::AddScore({boardId, player, score, static_cast<int64_t>(std::time(nullptr))});
        Debug::Log("Game services: score " + std::to_string(score) + " kept for " + player);
    }
    // A repeat reports success too, since that score is already kept.
    if (done) done(true);
}

void DesktopGameServices::DoShowLeaderboard(const std::string& boardId) { LeaderboardScreen::Open(boardId, player); }
