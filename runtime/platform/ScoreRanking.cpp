/*
 * Selects, orders and dates score records passed in by the caller, keeping no state and leaving
 * the records unchanged.
 */
#include "runtime/platform/ScoreRanking.h"

#include <algorithm>
#include <ctime>
#include <map>

std::vector<ScoreRecord> ScoreRanking::TopScores(const std::vector<ScoreRecord>& records, const std::string& board,
                                                 size_t count) {
    std::vector<ScoreRecord> top;
    std::copy_if(records.begin(), records.end(), std::back_inserter(top),
                 [&](const ScoreRecord& r) { return r.board == board; });
    // A plain sort could swap equal scores. The tie order is simply the order of records, so the
    // caller must pass them oldest first.
    std::stable_sort(top.begin(), top.end(), [](const ScoreRecord& a, const ScoreRecord& b) { return a.score > b.score; });
    if (top.size() > count) top.resize(count);
    return top;
}

int ScoreRanking::PlayerRank(const std::vector<ScoreRecord>& records, const std::string& board,
                             const std::string& player) {
    std::map<std::string, int64_t> bests;
    for (const ScoreRecord& r : records) {
        if (r.board != board) continue;
        auto [it, fresh] = bests.try_emplace(r.player, r.score);
        if (!fresh) it->second = std::max(it->second, r.score);
    }
    auto mine = bests.find(player);
    if (mine == bests.end()) return 0;
    int above = 0;
    // Only strictly better players count, so ties share a place: bests of 900, 700, 700 and 500
    // rank 1, 2, 2 and 4.
    for (auto& [name, best] : bests) above += best > mine->second;
    return above + 1;
}

std::string ScoreRanking::ScoreDate(int64_t time) {
    std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&t, &local)) return "";
    char text[16];
    // The usual date takes 10 characters and a terminator. strftime returns 0 for a year too long
    // for the buffer, which gives an empty string.
    return std::strftime(text, sizeof text, "%Y-%m-%d", &local) ? text : "";
}
