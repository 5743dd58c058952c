#pragma once
// PlayerPrefs: the persistent key-value store of ints, floats and strings.
//
//   GetInt / SetInt        GetFloat / SetFloat        GetString / SetString
//   HasKey / DeleteKey / DeleteAll
//   Save()                 commits the open transaction now
//   Open(path) / Close()   ":memory:" keeps nothing on disk (tests)
//   OpenAhead(path)        opens on a thread of its own and returns at once;
//                          every other call waits for that opening first
//   AllAsJson()            every key with its typed value, for the state dump
//   SavesAreFailing()      true while changes wait in memory because the file
//                          could not be written or opened (full disk, a lock)
// Leaderboard scores (the desktop game services), kept in the same file:
//   AddScore(record)       joins this frame's transaction, like a Set
//   Scores()               every score kept, oldest first (DeleteAll leaves them)
//
// A key stored with another kind reads as the caller's default. Writes wait
// in memory for the save the frame loop makes at the end of every frame and
// at exit, which writes each changed key once in one transaction, so all
// writes of one move land together or not at all. A file that
// is not a valid database is renamed aside (never deleted), logged, and
// replaced by a fresh one. When the file cannot be written or opened, the
// values stay in memory and every later save tries again.
#include <string>

#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/prefs/ScoreRecord.h"

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static void Save();
    static bool Open(const std::string& path);
    static void OpenAhead(const std::string& path);
    static void Close();
    static const std::string& Path();
    static nlohmann::json AllAsJson();
    static bool SavesAreFailing();

    static void AddScore(const ScoreRecord& record);
    static std::vector<ScoreRecord> Scores();
};
