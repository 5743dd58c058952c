#pragma once
// SqlitePutRows: the values one save puts into the prefs table, gathered and
// then written by as few statements as it takes,
//   INSERT INTO prefs (key, kind, value) VALUES (?, ?, ?), (?, ?, ?), ...
//   ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value
// with up to kRowsPerStatement rows each. That does what the one-row upsert
// run for each value in turn does (new rows are numbered in the order their
// values came), but a frame that changes eight keys runs one statement, not
// eight.
//
//   Add(key, value)        copied, kept until Write or Clear
//   Statements()           how many statements Write will run
//   Write(db) -> rc        SQLITE_DONE, or the first failing statement's result;
//                          the rows are gone afterwards either way
//   Clear()                drops the rows
//   Release()              the prepared statements (before the connection closes)
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "runtime/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePutRows {
public:
    SqlitePutRows() = default;
    SqlitePutRows(const SqlitePutRows&) = delete;
    SqlitePutRows& operator=(const SqlitePutRows&) = delete;
    ~SqlitePutRows() { Release(); }

    void Add(const std::string& key, const PrefValue& value) { rows.emplace_back(key, value); }
    bool Empty() const { return rows.empty(); }
    size_t Statements() const { return (rows.size() + kRowsPerStatement - 1) / kRowsPerStatement; }
    int Write(sqlite3* db);
    void Clear() { rows.clear(); }
    void Release();

private:
    static constexpr size_t kRowsPerStatement = 16;

    int WriteChunk(sqlite3* db, size_t first, size_t count);
    int Prepared(sqlite3* db, size_t count, sqlite3_stmt*& statement);

    std::vector<std::pair<std::string, PrefValue>> rows;
    sqlite3_stmt* statements[kRowsPerStatement + 1] = {};   // by row count, made on first use
};
