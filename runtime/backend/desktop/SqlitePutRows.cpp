/*
 * Upserts the gathered rows in slices of at most kRowsPerStatement. Write cuts the slices,
 * WriteChunk binds and runs one, and Prepared supplies the statement for that row count, building
 * its text on first use. The statements are kept by row count alone, not by connection, so moving
 * to another connection needs Release first.
 */
#include "runtime/backend/desktop/SqlitePutRows.h"

#include <sqlite3.h>

#include <algorithm>

namespace {
// A count of 2 gives "(?, ?, ?), (?, ?, ?)", whose parameters SQLite numbers 1 to 6 from left to
// right.
std::string UpsertOf(size_t count) {
    std::string sql = "INSERT INTO prefs (key, kind, value) VALUES ";
    for (size_t i = 0; i < count; ++i) sql += i ? ", (?, ?, ?)" : "(?, ?, ?)";
    return sql + " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
}

void BindValue(sqlite3_stmt* put, int at, const PrefValue& value) {
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(put, at, *i);
        return;
    }
    // A float widens to double exactly, and narrows back to the same float.
    if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(put, at, static_cast<double>(*f));
        return;
    }
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_text64(put, at, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
}
}  // namespace

int SqlitePutRows::Write(sqlite3* db) {
    int rc = SQLITE_DONE;
    // 40 rows go as 16, 16 and 8. The first result other than SQLITE_DONE ends the loop and the
    // later slices are not run; with no rows rc stays SQLITE_DONE.
    for (size_t first = 0; first < rows.size() && rc == SQLITE_DONE; first += kRowsPerStatement)
        rc = WriteChunk(db, first, std::min(kRowsPerStatement, rows.size() - first));
    rows.clear();
    return rc;
}

// The rows are bound without copying: they stay put until the statement is reset.
int SqlitePutRows::WriteChunk(sqlite3* db, size_t first, size_t count) {
    sqlite3_stmt* put = nullptr;
    if (int rc = Prepared(db, count, put); rc != SQLITE_OK) return rc;
    for (size_t i = 0; i < count; ++i) {
        const auto& [key, value] = rows[first + i];
        // Parameters count from 1, three to a row: i = 2 takes 7, 8 and 9.
        const int at = static_cast<int>(3 * i);
        sqlite3_bind_text64(put, at + 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text(put, at + 2, PrefKind(value), -1, SQLITE_STATIC);
        BindValue(put, at + 3, value);
    }
    const int rc = sqlite3_step(put);
    sqlite3_reset(put);
    // A reset keeps the bindings, so they are cleared apart: the kept statement must not hold
    // pointers into rows, which Write empties next.
    sqlite3_clear_bindings(put);
    return rc;
}

int SqlitePutRows::Prepared(sqlite3* db, size_t count, sqlite3_stmt*& statement) {
    // Write passes counts from 1 to kRowsPerStatement, so slot 0 stays null. A failed prepare
    // leaves the slot null too, and the next call tries again.
    sqlite3_stmt*& kept = statements[count];
    if (!kept) {
        const std::string sql = UpsertOf(count);
        if (int rc = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr); rc != SQLITE_OK)
            return rc;
    }
    statement = kept;
    return SQLITE_OK;
}

void SqlitePutRows::Release() {
    for (sqlite3_stmt*& statement : statements) {
        sqlite3_finalize(statement);
        // Nulled so that a later Release, the destructor's included, finalizes nothing twice and
        // Prepared builds the statement anew.
        statement = nullptr;
    }
    rows.clear();
}
