#pragma once
// LocalStoragePrefsStore: the preferences in the page's own storage.
//
// Everything the store keeps (values and scores) is one JSON text under one
// storage key named after the path ("blockpuzzle:" + path). Writes build the
// next text in memory; Commit stores it with one setItem call, which the
// browser does at once and whole, so a tab closed at any moment keeps every
// committed frame and nothing of a half one. A full storage fails the commit
// and rolls the transaction back, as a full disk does on the desktop.
// Floats are kept by their bits, so a value reads back exactly as written.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/prefs/PrefsStore.h"

class LocalStoragePrefsStore : public PrefsStore {
public:
    bool Open(const std::string& path, int lockWaitMs) override;
    void Close() override;
    std::vector<std::pair<std::string, PrefValue>> LoadAll() override;
    bool Put(const std::string& key, const PrefValue& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    bool Commit() override;
    void Discard() override;
    const std::string& LastError() const override { return error; }
    std::vector<ScoreRecord> LoadScores() override;
    bool PutScore(const ScoreRecord& record) override;

    static nlohmann::json Encode(const PrefValue& value);
    static bool Decode(const nlohmann::json& stored, PrefValue& value);

private:
    bool IsOpen() const { return !storageKey.empty(); }

    std::string storageKey;
    nlohmann::json committed;   // {"values": {key: stored value}, "scores": [...]}
    nlohmann::json pending;
    bool inTransaction = false;
    std::string error;
};
