#include "runtime/prefs/PlayerPrefs.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "runtime/backend/Backend.h"
#include "runtime/core/Log.h"
#include "runtime/prefs/PrefsStore.h"

// Every value lives in the cache, so a read never reaches the store, and a
// write only changes the cache and notes the key. Save(), at the end of every
// frame, writes each key changed since the last good commit once (however
// often the frame set it) and commits them in one transaction. When a write
// or a commit fails (disk full, the file locked by a tool), the game keeps
// running on the cache, and the next Save() writes those keys again. No frame
// waits on the file for more than PrefsStore::kFrameLockWaitMs.
//
// A file that cannot be opened at launch (locked by another program, its
// folder not there yet) is tried again every kReopenEverySaves saves and at
// exit. Once it opens, this session's changes are written over it, since they
// are what the player has seen; keys the session never touched keep the
// file's values.
namespace {
constexpr const char* kMemory = ":memory:";
constexpr int kLaunchLockWaitMs = 1000;
constexpr int kReopenEverySaves = 30;

struct PrefsState {
    std::unique_ptr<PrefsStore> store;   // null only if even ":memory:" failed
    bool opened = false;
    std::string path;
    std::unordered_map<std::string, PrefValue> cache;
    std::unordered_set<std::string> unsavedKeys;   // changed since the last good commit
    std::vector<std::string> unsavedOrder;         // the same keys, in the order of their first change
    bool unsavedDeleteAll = false;
    std::vector<ScoreRecord> scores;   // oldest first; the last unsavedScores are not committed yet
    size_t unsavedScores = 0;
    bool storeBehind = false;         // the last write or commit failed
    bool failureLogged = false;       // one log line per run of failures, not one per frame
    std::string pendingPath;          // the file to open once it can be; no store until then
    int savesUntilReopen = 0;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// The ads SDK's callbacks may run on its own thread.
std::mutex& StateMutex() {
    static std::mutex mutex;
    return mutex;
}

// A file opened on a thread of its own (OpenAhead) while the window's first
// frame is made. Every call waits for that opening before it touches the
// state, so nothing ever reads or writes a store the file then replaces.
struct OpeningAhead {
    std::mutex mutex;
    std::future<bool> opened;
    std::atomic<bool> pending{false};
};

OpeningAhead& Ahead() {
    static OpeningAhead ahead;
    return ahead;
}

void WaitForOpeningAhead() {
    auto& ahead = Ahead();
    if (!ahead.pending.load(std::memory_order_acquire)) return;
    std::lock_guard lock(ahead.mutex);
    if (ahead.opened.valid()) ahead.opened.get();
    ahead.pending.store(false, std::memory_order_release);
}

struct OpeningWaited {
    OpeningWaited() { WaitForOpeningAhead(); }
};

// The state, held by one caller at a time, once any opening ahead is done.
struct HeldState : OpeningWaited {
    std::lock_guard<std::mutex> lock{StateMutex()};
    PrefsState& state = State();
};

void NoteStoreResult(PrefsState& s, bool ok) {
    if (ok) return;
    s.storeBehind = true;
    if (s.failureLogged) return;
    s.failureLogged = true;
    Debug::LogError("Preferences could not be written to " + s.path + " (" + s.store->LastError() +
                    "); they are kept in memory and written at the next save that works");
}

void LoadCache(PrefsState& s) {
    for (auto& [key, value] : s.store->LoadAll()) s.cache[key] = std::move(value);
    s.scores = s.store->LoadScores();
}

bool OpenLocked(PrefsState& s, const std::string& path) {
    s.opened = true;
    s.store = Backend::MakePrefsStore();
    s.path = path;
    if (s.store->Open(path, kLaunchLockWaitMs)) {
        LoadCache(s);
        return true;
    }
    s.path = kMemory;
    if (path == kMemory) {
        s.store.reset();
        return false;
    }
    Debug::LogError("Preferences file " + path + " could not be opened (" + s.store->LastError() +
                    "); preferences are kept in memory until it can be");
    s.store.reset();
    s.pendingPath = path;
    s.savesUntilReopen = kReopenEverySaves;
    return false;
}

void TryReopen(PrefsState& s) {
    if (--s.savesUntilReopen > 0) return;
    s.savesUntilReopen = kReopenEverySaves;
    auto store = Backend::MakePrefsStore();
    if (!store->Open(s.pendingPath, PrefsStore::kFrameLockWaitMs)) return;
    for (auto& [key, value] : store->LoadAll())
        if (!s.unsavedDeleteAll && !s.unsavedKeys.contains(key)) s.cache[key] = std::move(value);
    std::vector<ScoreRecord> scores = store->LoadScores();   // the file's, then this session's
    scores.insert(scores.end(), s.scores.end() - static_cast<std::ptrdiff_t>(s.unsavedScores), s.scores.end());
    s.scores = std::move(scores);
    s.store = std::move(store);
    s.path = s.pendingPath;
    s.pendingPath.clear();
    Debug::Log("Preferences file " + s.path + " is open now; this session's preferences are written to it");
}

void EnsureOpen(PrefsState& s) {
    if (!s.opened) OpenLocked(s, kMemory);
}

void NoteUnsaved(PrefsState& s, const std::string& key) {
    if (s.unsavedKeys.insert(key).second) s.unsavedOrder.push_back(key);
}

void ForgetUnsaved(PrefsState& s) {
    s.unsavedKeys.clear();
    s.unsavedOrder.clear();
}

// New keys go in in the order the game first set them, as they always have.
void WriteUnsaved(PrefsState& s) {
    s.store->Discard();
    s.storeBehind = false;
    if (s.unsavedDeleteAll) NoteStoreResult(s, s.store->EraseAll());
    for (auto it = s.unsavedOrder.begin(); it != s.unsavedOrder.end() && !s.storeBehind; ++it) {
        auto cached = s.cache.find(*it);
        NoteStoreResult(s, cached == s.cache.end() ? s.store->Erase(*it) : s.store->Put(*it, cached->second));
    }
    for (size_t i = s.scores.size() - s.unsavedScores; i < s.scores.size() && !s.storeBehind; ++i)
        NoteStoreResult(s, s.store->PutScore(s.scores[i]));
}

void SaveLocked(PrefsState& s) {
    if (!s.store && !s.pendingPath.empty()) TryReopen(s);
    if (!s.store) return;
    WriteUnsaved(s);
    bool committed = !s.storeBehind && s.store->Commit();
    // A commit that failed for lack of room gets one more try at once: the
    // store has cut its log back in between, which is usually room enough.
    if (!committed) {
        WriteUnsaved(s);
        committed = !s.storeBehind && s.store->Commit();
    }
    if (!committed) {
        s.store->Discard();   // a partial transaction must not be committed
        return NoteStoreResult(s, false);
    }
    if (s.failureLogged) Debug::Log("Preferences are written to " + s.path + " again");
    s.failureLogged = false;
    ForgetUnsaved(s);
    s.unsavedDeleteAll = false;
    s.unsavedScores = 0;
}

void CloseLocked(PrefsState& s) {
    s.savesUntilReopen = 1;   // a last try at a file that could not be opened
    SaveLocked(s);
    if (s.store) s.store->Close();
    s = {};
}

void Write(const std::string& key, PrefValue value) {
    HeldState held;
    auto& s = held.state;
    EnsureOpen(s);
    auto cached = s.cache.find(key);
    // The game stores some values every frame; an unchanged one costs no transaction.
    if (cached != s.cache.end() && SamePrefValue(cached->second, value)) return;
    NoteUnsaved(s, key);
    s.cache.insert_or_assign(key, std::move(value));
}

template <typename T>
T Read(const std::string& key, const T& defaultValue) {
    HeldState held;
    auto& s = held.state;
    EnsureOpen(s);
    auto cached = s.cache.find(key);
    if (cached == s.cache.end()) return defaultValue;
    auto* value = std::get_if<T>(&cached->second);
    return value ? *value : defaultValue;
}

// The shortest text that reads back as the same float, so the dump shows 0.1
// and not 0.100000001490116.
nlohmann::json FloatJson(float value) {
    if (!std::isfinite(value)) return nullptr;   // JSON has no infinity
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0.0;
    std::from_chars(text, end, widened);
    return widened;
}

nlohmann::json ValueJson(const PrefValue& value) {
    if (auto* i = std::get_if<int>(&value)) return *i;
    if (auto* f = std::get_if<float>(&value)) return FloatJson(*f);
    return std::get<std::string>(value);
}
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read(key, defaultValue); }

// SQLite stores NaN as NULL, and JSON cannot hold it either: the key keeps its old value.
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (std::isnan(value)) return Debug::LogError("Preferences key " + key + " was not set: the float is NaN");
    Write(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    HeldState held;
    auto& s = held.state;
    EnsureOpen(s);
    return s.cache.contains(key);
}

// Erased in the store even when not cached: a row a tool wrote with a value
// that does not fit its kind is not cached, yet the game may clear it.
void PlayerPrefs::DeleteKey(const std::string& key) {
    HeldState held;
    auto& s = held.state;
    EnsureOpen(s);
    s.cache.erase(key);
    NoteUnsaved(s, key);
}

void PlayerPrefs::DeleteAll() {
    HeldState held;
    auto& s = held.state;
    EnsureOpen(s);
    s.cache.clear();
    ForgetUnsaved(s);
    s.unsavedDeleteAll = true;
}

void PlayerPrefs::Save() {
    HeldState held;
    auto& s = held.state;
    SaveLocked(s);
}

bool PlayerPrefs::Open(const std::string& path) {
    HeldState held;
    auto& s = held.state;
    CloseLocked(s);
    return OpenLocked(s, path);
}

void PlayerPrefs::OpenAhead(const std::string& path) {
    WaitForOpeningAhead();
    auto& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    // Pending before the thread exists: a call on another thread in between
    // waits here for the opening instead of opening a store of its own.
    ahead.pending.store(true, std::memory_order_release);
    auto open = [path] {
        std::lock_guard stateLock(StateMutex());
        auto& s = State();
        CloseLocked(s);
        return OpenLocked(s, path);
    };
    try {
        ahead.opened = std::async(std::launch::async, open);
    } catch (const std::system_error&) {   // no thread to be had: open it now
        open();
        ahead.pending.store(false, std::memory_order_release);
    }
}

void PlayerPrefs::Close() {
    HeldState held;
    auto& s = held.state;
    CloseLocked(s);
}

// Empty until the first use or Open; ":memory:" when nothing is kept on disk.
const std::string& PlayerPrefs::Path() {
    HeldState held;
    auto& s = held.state;
    return s.path;
}

bool PlayerPrefs::SavesAreFailing() {
    HeldState held;
    auto& s = held.state;
    return s.storeBehind || !s.pendingPath.empty();
}

void PlayerPrefs::AddScore(const ScoreRecord& record) {
    HeldState held;
    auto& s = held.state;
    EnsureOpen(s);
    s.scores.push_back(record);
    ++s.unsavedScores;
}

std::vector<ScoreRecord> PlayerPrefs::Scores() {
    HeldState held;
    auto& s = held.state;
    EnsureOpen(s);
    return s.scores;
}

nlohmann::json PlayerPrefs::AllAsJson() {
    HeldState held;
    auto& s = held.state;
    EnsureOpen(s);
    // A JSON object keeps its keys sorted, so the dump lists them in byte order.
    nlohmann::json all = nlohmann::json::object();
    for (auto& [key, value] : s.cache) all[key] = ValueJson(value);
    return all;
}
