#pragma once
// PrefsStore: where PlayerPrefs keeps its values between runs, made by
// Backend::MakePrefsStore (SQLite on the desktop, the page's storage in a
// browser); PlayerPrefs does not change with it.
//
//   Open(path, lockWaitMs)      lockWaitMs: how long opening may wait for another
//                               program's lock on the file; once open, a write
//                               or commit waits at most kFrameLockWaitMs
//   Close()                     drops what was not committed
//   LoadAll()                   every stored value, read once at open
//   Put / Erase / EraseAll      join the open transaction (begun by the first write)
//   Commit() / Discard()        end the open transaction; without one, nothing happens
//   LastError()                 why the last failing operation failed, for the log
//   LoadScores() / PutScore     leaderboard scores kept beside the values, read once at open;
//                               a put joins the same transaction as the values
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/prefs/PrefValue.h"
#include "runtime/prefs/ScoreRecord.h"

class PrefsStore {
public:
    // A frame may wait this long for a lock before its writes stay pending.
    static constexpr int kFrameLockWaitMs = 2;

    virtual ~PrefsStore() = default;

    // False when nothing usable could be opened at path. A damaged file is
    // moved aside and replaced by the store itself, and that counts as success.
    virtual bool Open(const std::string& path, int lockWaitMs) = 0;
    virtual void Close() = 0;
    virtual std::vector<std::pair<std::string, PrefValue>> LoadAll() = 0;

    virtual bool Put(const std::string& key, const PrefValue& value) = 0;
    virtual bool Erase(const std::string& key) = 0;
    virtual bool EraseAll() = 0;

    // False leaves nothing of the transaction behind: it was rolled back, and
    // the store frees what it can (a full disk's journal) before the next try.
    virtual bool Commit() = 0;
    virtual void Discard() = 0;
    virtual const std::string& LastError() const = 0;

    virtual std::vector<ScoreRecord> LoadScores() = 0;
    virtual bool PutScore(const ScoreRecord& record) = 0;
};
