#pragma once
// ScoreRanking: how the desktop leaderboard orders the scores it keeps.
//
//   TopScores(records, board, count)   the board's best scores, highest first; equal
//                                      scores in the order they were posted
//   PlayerRank(records, board, player) the player's place among the board's players,
//                                      each counted once by their best (1 is the top);
//                                      0 when the player has no score there
//   ScoreDate(time)                    "YYYY-MM-DD" in the player's own time zone
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/prefs/ScoreRecord.h"

class ScoreRanking {
public:
    static std::vector<ScoreRecord> TopScores(const std::vector<ScoreRecord>& records, const std::string& board,
                                              size_t count);
    static int PlayerRank(const std::vector<ScoreRecord>& records, const std::string& board,
                          const std::string& player);
    static std::string ScoreDate(int64_t time);
};
