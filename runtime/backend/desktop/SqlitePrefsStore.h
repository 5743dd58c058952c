#pragma once
// SqlitePrefsStore: the desktop PrefsStore, one SQLite file (or ":memory:")
// with the table
//   prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)
// Tools and tests outside the game read and write that table directly; other
// tables may sit beside it. Nothing but the game's own statements runs on the
// file: triggers and views are switched off for the connection and removed
// from the file at open, and a "prefs" of any other shape or kind counts as
// damage.
// The leaderboard scores live beside it (SqliteScoresTable).
//
// A full disk (or a file-size limit) fails a commit; the write-ahead log is
// then checkpointed and truncated before the next transaction, and kept small
// all along, so it never takes the room the next commit needs.
//
//   Open(path, lockWaitMs) / Close()   a damaged file is moved aside and replaced
//   LoadAll()                   the rows read at Open (once; later calls are empty)
//   Put                         gathered for the commit (SqlitePutRows)
//   Erase / EraseAll / PutScore the first of them begins the transaction
//   Commit() / Discard()        COMMIT / ROLLBACK of that transaction; values
//                               alone go in one statement, its own transaction;
//                               with nothing to commit, the log is tended (a
//                               long one folded into the file, the read mark
//                               moved up)
//   LastError()                 SQLite's message for the last failure
#include <string>
#include <utility>
#include <vector>

#include "runtime/prefs/PrefsStore.h"
#include "runtime/backend/desktop/SqlitePutRows.h"
#include "runtime/backend/desktop/SqliteScoresTable.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePrefsStore final : public PrefsStore {
public:
    SqlitePrefsStore() = default;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;
    ~SqlitePrefsStore() override;

    bool Open(const std::string& path, int lockWaitMs) override;
    void Close() override;
    std::vector<std::pair<std::string, PrefValue>> LoadAll() override;

    bool Put(const std::string& key, const PrefValue& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;

    bool Commit() override;
    void Discard() override;
    const std::string& LastError() const override { return lastError; }

    std::vector<ScoreRecord> LoadScores() override { return scores.TakeLoaded(); }
    bool PutScore(const ScoreRecord& record) override;

private:
    // Damaged: the file is not a readable prefs database and goes aside.
    // Unusable: something else is wrong (no permission, locked, no folder);
    // the file may be fine and is left alone.
    enum class Outcome { Ready, Damaged, Unusable };

    Outcome OpenAt(const std::string& path, int lockWaitMs);
    void ShutOutForeignCode();
    Outcome Configure();
    Outcome CheckIntact();
    Outcome CheckTableShape();
    Outcome RemoveTriggersAndViews();
    Outcome PrepareStatements();
    Outcome ReadRows();
    Outcome OpenScores();
    void ReadRow(sqlite3_stmt* row);
    Outcome Classify(int resultCode);
    bool Begin();
    bool JoinTransaction();
    bool WriteRowsAlone();
    bool Run(sqlite3_stmt* statement);
    bool Succeeded(int resultCode);
    void NoteFailure(int resultCode);
    void FreeJournalSpace();
    static int NoteLogLength(void* store, sqlite3* db, const char* name, int pages);
    void TendTheLog();
    void FoldLog();
    void MoveReadMarkUp();
    void Release();

    sqlite3* db = nullptr;
    sqlite3_stmt* beginStatement = nullptr;
    sqlite3_stmt* commitStatement = nullptr;
    sqlite3_stmt* rollbackStatement = nullptr;
    sqlite3_stmt* eraseStatement = nullptr;
    sqlite3_stmt* eraseAllStatement = nullptr;
    sqlite3_stmt* readMarkStatement = nullptr;   // a read of nothing, for MoveReadMarkUp
    bool inTransaction = false;
    bool journalToFree = false;   // a write failed for room: checkpoint before the next one
    int logPages = 0;             // in the write-ahead log after the last commit, until folded
    bool readMarkBehind = false;  // committed since the log was last tended
    SqlitePutRows putRows;
    std::vector<std::pair<std::string, PrefValue>> loaded;   // handed out by LoadAll
    SqliteScoresTable scores;
    std::string lastError;
};
