/*
 * Holds typed preferences and score records as two JSON documents, one matching what the browser
 * has stored and one collecting changes. Open fills both from storage, loads read the first, and
 * the writing calls touch only the second. Commit sends the second out and then copies it over the
 * first, while Discard or a refused write copies the other way. The storage key doubles as the
 * open flag, so the store counts as open only between Open and Close.
 */
#include "runtime/web/LocalStoragePrefsStore.h"

#include <emscripten.h>

#include <bit>
#include <cstdlib>

#include "runtime/core/Log.h"

namespace {
// The stored text of a key, or null when there is none (or no storage at all).
EM_JS(char*, StorageRead, (const char* key), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null) return 0;
        // The length counts UTF-8 bytes plus the closing zero, and the caller owns the buffer and
        // must free it.
        var size = lengthBytesUTF8(text) + 1, out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) { return 0; }
});

// 1 once the browser has stored the whole text, 0 when it refused (full, or blocked).
EM_JS(int, StorageWrite, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) { return 0; }
});

nlohmann::json EmptyStore() { return {{"values", nlohmann::json::object()}, {"scores", nlohmann::json::array()}}; }
}  // namespace

// The single member's name records the type, so 3 becomes {"int": 3} and 1.0f becomes {"float":
// 1065353216}, its bit pattern. Decode relies on exactly this shape.
nlohmann::json LocalStoragePrefsStore::Encode(const PrefValue& value) {
    if (auto* i = std::get_if<int>(&value)) return {{"int", *i}};
    if (auto* f = std::get_if<float>(&value)) return {{"float", std::bit_cast<uint32_t>(*f)}};
    return {{"string", std::get<std::string>(value)}};
}

// Leaves value untouched when it returns false.
bool LocalStoragePrefsStore::Decode(const nlohmann::json& stored, PrefValue& value) {
    if (!stored.is_object() || stored.size() != 1) return false;
    auto it = stored.begin();
    if (it.key() == "int" && it->is_number_integer()) value = it->get<int>();
    else if (it.key() == "float" && it->is_number_unsigned()) value = std::bit_cast<float>(it->get<uint32_t>());
    else if (it.key() == "string" && it->is_string()) value = it->get<std::string>();
    else return false;
    return true;
}

bool LocalStoragePrefsStore::Open(const std::string& path, int) {
    Close();
    // Must follow Close, which clears the key. The prefix keeps it non-empty even for an empty
    // path.
    storageKey = "blockpuzzle:" + path;
    committed = EmptyStore();
    if (char* text = StorageRead(storageKey.c_str())) {
        // With exceptions off, broken text parses to a discarded value, which fails the is_object
        // test below.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        std::free(text);
        // is_object has to come first, since value() throws on other types. A missing member reads
        // as null and fails its own test.
        if (parsed.is_object() && parsed.value("values", nlohmann::json()).is_object() &&
            parsed.value("scores", nlohmann::json()).is_array()) {
            committed = std::move(parsed);
        } else {
            // Kept aside under another key, as the desktop moves a damaged file aside.
            std::string damagedKey = storageKey + ":damaged";
            // The first copy is already freed, so the raw text is read again.
            if (char* again = StorageRead(storageKey.c_str())) {
                StorageWrite(damagedKey.c_str(), again);
                std::free(again);
            }
            Debug::LogError("preferences: the stored text was damaged; kept as \"" + damagedKey + "\", starting afresh");
        }
    }
    pending = committed;
    return true;
}

void LocalStoragePrefsStore::Close() {
    storageKey.clear();
    committed = pending = nlohmann::json();
    inTransaction = false;
}

std::vector<std::pair<std::string, PrefValue>> LocalStoragePrefsStore::LoadAll() {
    std::vector<std::pair<std::string, PrefValue>> out;
    if (!IsOpen()) return out;
    // Uncommitted changes don't show here. Entries that Decode rejects are skipped but stay in the
    // document, so later commits write them back.
    for (auto& [key, stored] : committed["values"].items()) {
        PrefValue value;
        if (Decode(stored, value)) out.emplace_back(key, std::move(value));
    }
    return out;
}

bool LocalStoragePrefsStore::Put(const std::string& key, const PrefValue& value) {
    if (!IsOpen()) return false;
    inTransaction = true;
    pending["values"][key] = Encode(value);
    return true;
}

bool LocalStoragePrefsStore::Erase(const std::string& key) {
    if (!IsOpen()) return false;
    inTransaction = true;
    pending["values"].erase(key);
    return true;
}

bool LocalStoragePrefsStore::EraseAll() {
    if (!IsOpen()) return false;
    inTransaction = true;
    // Scores are left alone.
    pending["values"] = nlohmann::json::object();
    return true;
}

bool LocalStoragePrefsStore::Commit() {
    // With nothing to write, or with the store closed, this counts as success.
    if (!IsOpen() || !inTransaction) return true;
    inTransaction = false;
    if (!StorageWrite(storageKey.c_str(), pending.dump().c_str())) {
        error = "the browser's storage refused the write (full or blocked)";
        pending = committed;
        return false;
    }
    committed = pending;
    return true;
}

void LocalStoragePrefsStore::Discard() {
    inTransaction = false;
    if (IsOpen()) pending = committed;
}

std::vector<ScoreRecord> LocalStoragePrefsStore::LoadScores() {
    std::vector<ScoreRecord> out;
    if (!IsOpen()) return out;
    for (auto& s : committed["scores"]) {
        if (!s.is_object()) continue;
        // The int64_t defaults also set the type read; a plain 0 would read the numbers as int.
        out.push_back({s.value("board", ""), s.value("player", ""), s.value("score", int64_t{0}), s.value("time", int64_t{0})});
    }
    return out;
}

bool LocalStoragePrefsStore::PutScore(const ScoreRecord& r) {
    if (!IsOpen()) return false;
    inTransaction = true;
    pending["scores"].push_back({{"board", r.board}, {"player", r.player}, {"score", r.score}, {"time", r.time}});
    return true;
}
