#pragma once
// ScoreRecord: one score a player posted to a leaderboard, as the desktop
// game services keep it beside the preferences.
#include <cstdint>
#include <string>

struct ScoreRecord {
    std::string board;    // the leaderboard's id, a game setting
    std::string player;   // the name the player signed in with
    int64_t score = 0;
    int64_t time = 0;     // when it was posted, seconds since 1970 (UTC)

    bool operator==(const ScoreRecord&) const = default;
};
