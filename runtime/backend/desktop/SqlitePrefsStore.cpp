#include "runtime/backend/desktop/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <ctime>
#include <optional>

#include "runtime/backend/desktop/JoinedLogWritesVfs.h"
#include "runtime/prefs/DamagedPrefsFile.h"
#include "runtime/core/Log.h"

namespace {
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)";

constexpr const char* kTableShape = "key TEXT KEY, kind TEXT NOT NULL, value NOT NULL";

// The write-ahead log is folded back into the file once it holds this many
// pages (about 512 KB): at the next frame that has nothing to save, or at once
// when it reaches twice that. It is cut back to this size after a fold, so on
// a small disk it leaves room for the file itself.
constexpr int kWalCheckpointPages = 128;
constexpr int kWalCheckpointAtOncePages = 2 * kWalCheckpointPages;
constexpr int kJournalSizeLimitBytes = 512 * 1024;

// A statement that lives for one query (the checks at open).
class Query {
public:
    Query(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~Query() { sqlite3_finalize(statement); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // SQLITE_ROW, SQLITE_DONE or the error; a failed prepare reports its error.
    int Step() { return rc == SQLITE_OK || rc == SQLITE_ROW ? (rc = sqlite3_step(statement)) : rc; }
    int Code() const { return rc; }
    std::string Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? text : "";
    }
    int Int(int column) const { return sqlite3_column_int(statement, column); }

private:
    sqlite3_stmt* statement = nullptr;
    int rc = SQLITE_OK;
};

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A name read from the file, quoted so it can only ever be a name.
std::string QuotedName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string ColumnBytes(sqlite3_stmt* row, int column) {
    auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

// Tools may write the table by hand, so a row is taken only when its value
// fits its kind; an integer is accepted as a float ("1" for 1.0).
std::optional<PrefValue> RowValue(sqlite3_stmt* row, const std::string& kind) {
    const int type = sqlite3_column_type(row, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (v >= INT_MIN && v <= INT_MAX) return PrefValue(static_cast<int>(v));
    }
    if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        return PrefValue(static_cast<float>(sqlite3_column_double(row, 2)));
    if (kind == "string" && (type == SQLITE_TEXT || type == SQLITE_BLOB))
        return PrefValue(ColumnBytes(row, 2));
    return std::nullopt;
}
}

SqlitePrefsStore::~SqlitePrefsStore() { Release(); }

bool SqlitePrefsStore::Open(const std::string& path, int lockWaitMs) {
    Close();
    Outcome outcome = OpenAt(path, lockWaitMs);
    if (outcome == Outcome::Damaged) {
        Release();
        const std::string moved = DamagedPrefsFile::MoveAside(path, std::time(nullptr));
        if (moved.empty()) {
            lastError = "the damaged file could not be moved aside";
            return false;
        }
        Debug::Log("Preferences file " + path + " was damaged; moved aside to " + moved);
        outcome = OpenAt(path, lockWaitMs);
    }
    if (outcome != Outcome::Ready) Release();
    return outcome == Outcome::Ready;
}

void SqlitePrefsStore::Close() { Release(); }

std::vector<std::pair<std::string, PrefValue>> SqlitePrefsStore::LoadAll() { return std::move(loaded); }

SqlitePrefsStore::Outcome SqlitePrefsStore::OpenAt(const std::string& path, int lockWaitMs) {
    loaded.clear();
    // Through the layer that writes each frame of the log in one write.
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   JoinedLogWritesVfs::Name());
    if (rc != SQLITE_OK) return Classify(rc);
    ShutOutForeignCode();
    sqlite3_busy_timeout(db, lockWaitMs);
    // A file that goes aside must go as it was found, with its WAL file. So
    // the checks come first and only read (the switch to WAL rewrites the
    // header), and until they pass, closing must not checkpoint the WAL into
    // the file and delete it, as SQLite otherwise does.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    for (auto step : {&SqlitePrefsStore::CheckIntact, &SqlitePrefsStore::CheckTableShape,
                      &SqlitePrefsStore::Configure, &SqlitePrefsStore::RemoveTriggersAndViews,
                      &SqlitePrefsStore::PrepareStatements, &SqlitePrefsStore::ReadRows,
                      &SqlitePrefsStore::OpenScores}) {
        const Outcome outcome = (this->*step)();
        if (outcome != Outcome::Ready) return outcome;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db, kFrameLockWaitMs);
    return Outcome::Ready;
}

// The file is outside input: whoever wrote it may have left triggers that
// would run with the game's writes, views, or functions in its schema. None
// of that runs on this connection, whatever the file holds.
void SqlitePrefsStore::ShutOutForeignCode() {
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

// WAL with synchronous=NORMAL: a COMMIT is in the WAL file (in the operating
// system's hands) when it returns, so it survives the game being killed at
// any point; only a power loss or OS crash may lose the last few frames'
// commits, never corrupting the file. FULL would add an fsync to every frame,
// which on slow storage can take longer than the frame itself.
SqlitePrefsStore::Outcome SqlitePrefsStore::Configure() {
    Query wal(db, "PRAGMA journal_mode=WAL");
    if (wal.Step() != SQLITE_ROW) return Classify(wal.Code());
    Query sync(db, "PRAGMA synchronous=NORMAL");
    if (sync.Step() != SQLITE_DONE) return Classify(sync.Code());
    sqlite3_wal_hook(db, &SqlitePrefsStore::NoteLogLength, this);   // in place of SQLite's own checkpoints
    const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kJournalSizeLimitBytes);
    Query sizeLimit(db, limit.c_str());
    if (sizeLimit.Step() != SQLITE_ROW) return Classify(sizeLimit.Code());
    // The game writes only the three kinds the table's check lists, and that
    // check builds a temporary table on every write; the file keeps it for
    // other programs that write to the table.
    Query unchecked(db, "PRAGMA ignore_check_constraints=ON");
    if (unchecked.Step() != SQLITE_DONE) return Classify(unchecked.Code());
    return Outcome::Ready;
}

SqlitePrefsStore::Outcome SqlitePrefsStore::CheckIntact() {
    Query check(db, "PRAGMA quick_check");
    if (check.Step() != SQLITE_ROW) return Classify(check.Code());
    if (check.Text(0) == "ok") return Outcome::Ready;
    lastError = "quick_check: " + check.Text(0);
    return Outcome::Damaged;
}

// A "prefs" of another shape, or a view or index of that name, is not ours
// to change; the file goes aside whole.
SqlitePrefsStore::Outcome SqlitePrefsStore::CheckTableShape() {
    Query kind(db, "SELECT type FROM sqlite_master WHERE lower(name) = 'prefs'");
    if (kind.Step() == SQLITE_ROW && kind.Text(0) != "table") {
        lastError = "\"prefs\" is a " + kind.Text(0) + ", not a table";
        return Outcome::Damaged;
    }
    if (kind.Code() != SQLITE_ROW && kind.Code() != SQLITE_DONE) return Classify(kind.Code());
    Query columns(db, "PRAGMA table_xinfo(prefs)");
    std::string shape;
    while (columns.Step() == SQLITE_ROW) {
        if (!shape.empty()) shape += ", ";
        const std::string type = Upper(columns.Text(2));
        shape += columns.Text(1) + (type.empty() ? "" : " " + type) + (columns.Int(3) ? " NOT NULL" : "") +
                 (columns.Int(5) ? " KEY" : "") + (columns.Int(6) ? " HIDDEN" : "");
    }
    if (columns.Code() != SQLITE_DONE) return Classify(columns.Code());
    if (shape == kTableShape) return Outcome::Ready;
    if (!shape.empty()) {
        lastError = "the prefs table has the columns " + shape;
        return Outcome::Damaged;
    }
    Query create(db, kCreateTable);
    return create.Step() == SQLITE_DONE ? Outcome::Ready : Classify(create.Code());
}

// Switched off already; taken out of the file too, so that no later program
// runs them on the game's rows either.
SqlitePrefsStore::Outcome SqlitePrefsStore::RemoveTriggersAndViews() {
    std::vector<std::pair<std::string, std::string>> found;
    Query list(db, "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')");
    while (list.Step() == SQLITE_ROW) found.emplace_back(list.Text(0), list.Text(1));
    if (list.Code() != SQLITE_DONE) return Classify(list.Code());
    for (const auto& [type, name] : found) {
        const std::string sql = "DROP " + Upper(type) + " IF EXISTS " + QuotedName(name);
        Query drop(db, sql.c_str());
        if (drop.Step() != SQLITE_DONE) return Classify(drop.Code());
        Debug::Log("Preferences file held a " + type + " of its own, " + QuotedName(name) + "; it was removed");
    }
    return Outcome::Ready;
}

SqlitePrefsStore::Outcome SqlitePrefsStore::PrepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&beginStatement, "BEGIN IMMEDIATE"},
        {&commitStatement, "COMMIT"},
        {&rollbackStatement, "ROLLBACK"},
        {&eraseStatement, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAllStatement, "DELETE FROM prefs"},
        {&readMarkStatement, "PRAGMA schema_version"},
    };
    for (auto [target, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr);
        if (rc != SQLITE_OK) return Classify(rc);
    }
    return Outcome::Ready;
}

SqlitePrefsStore::Outcome SqlitePrefsStore::ReadRows() {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) ReadRow(select);
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? Outcome::Ready : Classify(rc);
}

void SqlitePrefsStore::ReadRow(sqlite3_stmt* row) {
    std::string key = ColumnBytes(row, 0);
    auto kind = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    if (auto value = RowValue(row, kind ? kind : "")) {
        loaded.emplace_back(std::move(key), std::move(*value));
        return;
    }
    Debug::Log("Preferences key " + key + " does not hold a valid " + (kind ? kind : "kind") +
               " value; it reads as the default");
}

SqlitePrefsStore::Outcome SqlitePrefsStore::OpenScores() {
    const int rc = scores.Open(db);
    return rc == SQLITE_OK ? Outcome::Ready : Classify(rc);
}

SqlitePrefsStore::Outcome SqlitePrefsStore::Classify(int resultCode) {
    lastError = db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Damaged : Outcome::Unusable;
}

// Gathered for the commit, which writes them with as few statements as it
// can; any other write first writes what was gathered before it, so the
// table changes in the order the writes came.
bool SqlitePrefsStore::Put(const std::string& key, const PrefValue& value) {
    if (!db) return false;
    putRows.Add(key, value);
    return true;
}

bool SqlitePrefsStore::Erase(const std::string& key) {
    if (!JoinTransaction()) return false;
    sqlite3_bind_text64(eraseStatement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Run(eraseStatement);
}

// A file whose scores table is not ours keeps no scores (SqliteScoresTable said so at open).
bool SqlitePrefsStore::PutScore(const ScoreRecord& record) {
    if (!JoinTransaction()) return false;
    sqlite3_stmt* insert = scores.BindInsert(record);
    return !insert || Run(insert);
}

bool SqlitePrefsStore::EraseAll() { return JoinTransaction() && Run(eraseAllStatement); }

bool SqlitePrefsStore::Begin() {
    if (!db) return false;
    if (inTransaction) return true;
    if (journalToFree) FreeJournalSpace();
    inTransaction = Run(beginStatement);
    return inTransaction;
}

bool SqlitePrefsStore::JoinTransaction() { return Begin() && (putRows.Empty() || Succeeded(putRows.Write(db))); }

// A save of nothing but values that fit one statement needs no BEGIN and
// COMMIT: the statement is its own transaction, all of it or none of it.
bool SqlitePrefsStore::WriteRowsAlone() {
    if (journalToFree) FreeJournalSpace();
    return Succeeded(putRows.Write(db));
}

// On a full disk the log cannot grow, and the next commit can only fit once
// the log's pages are folded into the file and the log is cut to nothing.
// When even that fails (the file itself must grow), the next try repeats it.
void SqlitePrefsStore::FreeJournalSpace() {
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK)
        journalToFree = false;
}

// A file-size limit shows as a write error rather than a full disk; both are
// a lack of room for the log.
void SqlitePrefsStore::NoteFailure(int resultCode) {
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_FULL || primary == SQLITE_IOERR) journalToFree = true;
}

bool SqlitePrefsStore::Commit() {
    if (!inTransaction && putRows.Empty()) {
        TendTheLog();
        return true;
    }
    const bool alone = !inTransaction && putRows.Statements() == 1;
    if (alone ? WriteRowsAlone() : JoinTransaction() && Run(commitStatement)) {
        inTransaction = false;
        readMarkBehind = true;
        return true;
    }
    Discard();
    return false;
}

// After every commit: how many pages the log holds now. Folding them into the
// file syncs it twice, which can cost a millisecond, so it is left to a frame
// with nothing to save unless the log has grown long.
int SqlitePrefsStore::NoteLogLength(void* store, sqlite3*, const char*, int pages) {
    auto* self = static_cast<SqlitePrefsStore*>(store);
    self->logPages = pages;
    if (pages >= kWalCheckpointAtOncePages) self->FoldLog();
    return SQLITE_OK;
}

// A frame with nothing to save does the log's upkeep, so that the frames
// that save need not: the fold of a long log, or else the read mark.
void SqlitePrefsStore::TendTheLog() {
    if (!db) return;
    if (logPages >= kWalCheckpointPages) FoldLog();   // a whole fold leaves no mark to move
    else if (readMarkBehind) MoveReadMarkUp();
    readMarkBehind = false;
}

// SQLite's shared index notes how far into the log each reader may read, and
// the first transaction after a commit first moves that mark up to the new
// end of the log, under a lock of its own. A read of nothing here moves it,
// so the next save finds it in place and takes only its read and write
// locks, unless another program has written in between. It changes nothing
// in the file, and what it fails to do the next save does as before.
void SqlitePrefsStore::MoveReadMarkUp() {
    sqlite3_step(readMarkStatement);
    sqlite3_reset(readMarkStatement);
}

// SQLite's own checkpoint, passive: it folds as much of the log as no reader
// holds back, and never waits. A fold a reader kept from finishing is tried
// again after the next commit.
void SqlitePrefsStore::FoldLog() {
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    logPages = 0;
}

// SQLite rolls some failures (disk full, I/O errors) back on its own; a
// ROLLBACK is sent only when the transaction is still open.
void SqlitePrefsStore::Discard() {
    putRows.Clear();
    if (!inTransaction) return;
    const std::string reason = lastError;
    if (!sqlite3_get_autocommit(db)) Run(rollbackStatement);
    inTransaction = false;
    lastError = reason;
}

bool SqlitePrefsStore::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return Succeeded(rc);
}

// The statement has been reset; SQLite keeps its error message for the connection.
bool SqlitePrefsStore::Succeeded(int resultCode) {
    if (resultCode == SQLITE_DONE) return true;
    lastError = sqlite3_errmsg(db);
    NoteFailure(resultCode);
    if (sqlite3_get_autocommit(db)) inTransaction = false;   // SQLite rolled it back itself
    return false;
}

void SqlitePrefsStore::Release() {
    for (sqlite3_stmt** statement : {&beginStatement, &commitStatement, &rollbackStatement,
                                     &eraseStatement, &eraseAllStatement, &readMarkStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    putRows.Release();
    scores.Release();
    // close_v2: a statement left behind by a failed open cannot keep the file open.
    sqlite3_close_v2(db);
    db = nullptr;
    inTransaction = false;
    journalToFree = false;
    readMarkBehind = false;
    logPages = 0;
}
