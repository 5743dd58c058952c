/*
 * Opens the scores table, loads its rows into memory and keeps one prepared insert for new ones.
 * Open drops what an earlier Open left, checks the columns, creates a missing table, reads the
 * rows and prepares the insert last. If it stops before that, insertStatement stays null and
 * BindInsert returns null. BindInsert only binds: the caller steps the statement and must reset it
 * before the next bind, which SQLite otherwise refuses.
 */
#include "runtime/backend/desktop/SqliteScoresTable.h"

#include <sqlite3.h>

#include "runtime/core/Log.h"

namespace {
constexpr const char* kCreate =
    "CREATE TABLE scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, player TEXT NOT NULL, "
    "score INTEGER NOT NULL, time INTEGER NOT NULL)";
// The text HasExpectedShape builds: column names in table order, each followed by a space, with *
// marking a primary key column. It must change together with kCreate, or a table created here
// would be refused at the next Open.
constexpr const char* kShape = "id* board player score time ";

std::string TextAt(sqlite3_stmt* row, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count is asked for after the text, so it measures the UTF-8 form, and a zero byte
    // inside the text does not cut it short. NULL becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int RunOnce(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    // A statement that ran to its end reports SQLITE_DONE; callers here compare with SQLITE_OK.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}
}  // namespace

int SqliteScoresTable::Open(sqlite3* db) {
    Release();
    bool exists = false;
    if (!HasExpectedShape(db, exists)) {
        if (exists) Debug::LogError("Preferences file: its scores table has another shape; leaderboard scores are not kept");
        // Another shape is reported as success, with no insert prepared; a check that failed
        // returns the connection's error.
        return exists ? SQLITE_OK : sqlite3_errcode(db);
    }
    if (!exists)
        if (int rc = RunOnce(db, kCreate); rc != SQLITE_OK) return rc;
    if (int rc = ReadRows(db); rc != SQLITE_OK) return rc;
    return sqlite3_prepare_v3(db, "INSERT INTO scores (board, player, score, time) VALUES (?1, ?2, ?3, ?4)", -1,
                              SQLITE_PREPARE_PERSISTENT, &insertStatement, nullptr);
}

// exists: the file has a scores table at all. False with exists false means the check itself failed.
bool SqliteScoresTable::HasExpectedShape(sqlite3* db, bool& exists) {
    sqlite3_stmt* columns = nullptr;
    // Gives a row for each column, with its name at 1 and its place in the primary key at 5 (0
    // when outside it), and no rows for a missing table.
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(scores)", -1, &columns, nullptr);
    std::string shape;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(columns);
        if (rc == SQLITE_ROW) shape += TextAt(columns, 1) + (sqlite3_column_int(columns, 5) ? "* " : " ");
    }
    sqlite3_finalize(columns);
    exists = !shape.empty();
    if (rc != SQLITE_DONE) return false;
    // A missing table passes as well, so that Open goes on to create it.
    return !exists || shape == kShape;
}

// Rows a tool wrote with the wrong types are skipped: a score must be a whole number.
int SqliteScoresTable::ReadRows(sqlite3* db) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT board, player, score, time FROM scores ORDER BY id", -1, &select, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select);
        // Here continue goes to the loop's test, which ends on SQLITE_DONE or an error; after a
        // skipped row rc is still SQLITE_ROW and reading goes on.
        if (rc != SQLITE_ROW) continue;
        if (sqlite3_column_type(select, 2) != SQLITE_INTEGER || sqlite3_column_type(select, 3) != SQLITE_INTEGER)
            continue;
        loaded.push_back({TextAt(select, 0), TextAt(select, 1), sqlite3_column_int64(select, 2),
                          sqlite3_column_int64(select, 3)});
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

sqlite3_stmt* SqliteScoresTable::BindInsert(const ScoreRecord& record) {
    if (!insertStatement) return nullptr;
    // SQLITE_TRANSIENT has SQLite copy the text now, since the statement runs after this returns,
    // when the record may be gone.
    sqlite3_bind_text64(insertStatement, 1, record.board.data(), record.board.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_text64(insertStatement, 2, record.player.data(), record.player.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_int64(insertStatement, 3, record.score);
    sqlite3_bind_int64(insertStatement, 4, record.time);
    return insertStatement;
}

void SqliteScoresTable::Release() {
    sqlite3_finalize(insertStatement);
    insertStatement = nullptr;
    loaded.clear();
}
