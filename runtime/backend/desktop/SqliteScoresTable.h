#pragma once
// SqliteScoresTable: the leaderboard scores of the desktop game services, a
// table of their own in the preferences file
//   scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, player TEXT NOT NULL,
//           score INTEGER NOT NULL, time INTEGER NOT NULL)
// beside "prefs", written in the preferences' transaction so a frame's
// score and its "scoreBest" land together.
//
//   Open(db) -> SQLite result   creates the table if missing, reads its rows, prepares the insert
//   TakeLoaded()                the rows read at Open, oldest first (once)
//   BindInsert(record)          the insert statement with the record bound, for the store to run;
//                               null when the table is not usable
//   Release()
//
// A "scores" table of another shape is left as it is and scores are not kept
// (logged once): the preferences beside it matter more than the leaderboard.
#include <string>
#include <vector>

#include "runtime/prefs/ScoreRecord.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteScoresTable {
public:
    SqliteScoresTable() = default;
    SqliteScoresTable(const SqliteScoresTable&) = delete;
    SqliteScoresTable& operator=(const SqliteScoresTable&) = delete;
    ~SqliteScoresTable() { Release(); }

    int Open(sqlite3* db);
    std::vector<ScoreRecord> TakeLoaded() { return std::move(loaded); }
    sqlite3_stmt* BindInsert(const ScoreRecord& record);
    void Release();

private:
    bool HasExpectedShape(sqlite3* db, bool& exists);
    int ReadRows(sqlite3* db);

    sqlite3_stmt* insertStatement = nullptr;
    std::vector<ScoreRecord> loaded;
};
