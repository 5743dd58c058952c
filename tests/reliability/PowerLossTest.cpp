// A power cut at any moment of play: the next start brings back exactly the
// game last saved, and the preferences file is never damaged.
//
// 100 runs of autoplay on one preferences file, each killed with SIGKILL at a
// random moment. After each: the file passes SQLite's integrity check, and a
// start on it shows the board, the hand and the score that the file held.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "ChildProcess.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

struct SavedGame {
    bool pending = false;   // "LOAD_GAME_STATE" is 1
    std::string board, hand;
    long score = -1;
    std::string integrity;
};

// Reads the file as the next start will find it, without the game's code.
SavedGame ReadFile(const std::string& file) {
    SavedGame saved;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return saved;
    }
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr);
    if (sqlite3_step(q) == SQLITE_ROW) saved.integrity = (const char*)sqlite3_column_text(q, 0);
    sqlite3_finalize(q);
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key IN (?1, ?2, ?3, ?4)", -1, &q, nullptr);
    const char* keys[] = {"LOAD_GAME_STATE", "LAST_GRID_STATE", "LAST_SPAWNER_STATE", "LAST_SCORE"};
    for (int i = 0; i < 4; ++i) sqlite3_bind_text(q, i + 1, keys[i], -1, SQLITE_STATIC);
    while (sqlite3_step(q) == SQLITE_ROW) {
        std::string key = (const char*)sqlite3_column_text(q, 0);
        if (key == "LOAD_GAME_STATE") saved.pending = sqlite3_column_int(q, 1) == 1;
        else if (key == "LAST_GRID_STATE") saved.board = (const char*)sqlite3_column_text(q, 1);
        else if (key == "LAST_SPAWNER_STATE") saved.hand = (const char*)sqlite3_column_text(q, 1);
        else saved.score = sqlite3_column_int64(q, 1);
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return saved;
}

// A returning player's file: the restarts below test the saved game, not the
// first-launch tutorial, even when a kill comes before autoplay's first frame.
void StoreTutorialCompleted(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, "
                 "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);"
                 "INSERT OR REPLACE INTO prefs VALUES ('TUTORIALCOMPLETED', 'int', 1);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// What the started game shows, from its state dump, in the saved game's text form.
struct Shown {
    std::string board, hand;
    long score = -1;
    bool brokenSaveLogged = false;
};

std::string RefName(const Json& ref) {
    if (!ref.is_string()) return "null";
    std::string s = ref.get<std::string>();   // "@Path/To/Piece:Tetrimo"
    s = s.substr(1, s.find(':') - 1);
    return s.substr(s.rfind('/') + 1);
}

Shown ReadDump(const std::string& file) {
    Shown shown;
    std::ifstream in(file);
    Json dump = Json::parse(in);
    std::vector<std::string> cells;
    for (auto& o : dump["objects"])
        for (auto& c : o["components"]) {
            const Json& f = c["fields"];
            if (c["type"] == "GridPiece" && o["path"].get<std::string>().find("Container/") != std::string::npos)
                cells.push_back(f["isFilled"].get<bool>() ? "1," + f["tetrimoPieceThatFillsMeName"].get<std::string>()
                                                          : "0,null");
            if (c["type"] == "TetrimoSpawnPoint") shown.hand += RefName(f["assignedTetrimo"]) + ",";
            if (c["type"] == "ScoreHandler") shown.score = f["score"].get<long>();
        }
    for (size_t i = 0; i < cells.size(); ++i) shown.board += (i ? ";" : "") + cells[i];
    for (auto& line : dump["log"]) shown.brokenSaveLogged |= line == "ERROR IN THE SAVED CONFIGURATION, RELOADING";
    return shown;
}

std::string EmptyBoard() {
    std::string text;
    for (int i = 0; i < 64; ++i) text += (i ? ";" : "") + std::string("0,null");
    return text;
}
}  // namespace

TEST(PowerLoss, AKilledGameRestartsOnExactlyItsLastSavedState) {
    fs::path dir = fs::temp_directory_path() / ("blockpuzzle-powerloss-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string prefs = (dir / "prefs.sqlite").string();
    std::string dump = (dir / "dump.json").string();
    StoreTutorialCompleted(prefs);
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterMs(20, 900);
    int restoredGames = 0;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        {
            ChildProcess player({BLOCKPUZZLE_BINARY, "--headless", "--autoplay", "1000000", "--seed",
                                 std::to_string(run), "--prefs", prefs});
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
            player.Kill();
        }
        SavedGame saved = ReadFile(prefs);
        if (saved.integrity.empty()) continue;   // killed before the file was created
        ASSERT_EQ(saved.integrity, "ok");

        ASSERT_EQ(ChildProcess::Run({BLOCKPUZZLE_BINARY, "--headless", "--scene", "Game", "--frames", "2", "--seed", "1", "--prefs",
                                     prefs, "--dump", dump}),
                  0);
        Shown shown = ReadDump(dump);
        EXPECT_FALSE(shown.brokenSaveLogged);
        if (saved.pending) {
            ++restoredGames;
            EXPECT_EQ(shown.board, saved.board);
            EXPECT_EQ(shown.hand, saved.hand);
            EXPECT_EQ(shown.score, saved.score);
        } else {
            EXPECT_EQ(shown.board, EmptyBoard()) << "an ended game gives way to a fresh one";
            EXPECT_EQ(shown.score, 0);
        }
        if (HasFatalFailure() || HasFailure()) break;
    }
    EXPECT_GT(restoredGames, 50) << "most kills land in the middle of a game";
    fs::remove_all(dir);
}
