// The leaderboard scores beside the preferences: in the same file and the same
// frame transaction, kept through a kill, and never at the prefs table's cost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "runtime/core/Log.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
// A number an outside connection reads, -1 when the query fails.
long long Number(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    long long value = -1;
    // The step runs only after a successful prepare, so a missing table, an SQL error and an empty
    // result all leave -1, which count(*) can't return.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    // Finalizing a null statement does nothing, so the failed path may come here too; an
    // unfinalized statement would keep sqlite3_close from closing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

void Exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The records share their first two fields, so a table holding one row per such pair would lose
// one of them in the round trip below.
const ScoreRecord kFirst{"best-scores", "ana", 1240, 1766577600};
const ScoreRecord kSecond{"best-scores", "ana", 1300, 1766664000};

class ScoresTable : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetQuiet(true);
        Debug::ClearRecent();
        PlayerPrefs::Close();
        // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
        // writable array.
        char pattern[] = "/tmp/scores-test-XXXXXX";
        dir = mkdtemp(pattern);
        path = (dir / "prefs.db").string();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }

    fs::path dir;
    std::string path;
};
}  // namespace

TEST_F(ScoresTable, AScoreAndTheBestLandInTheSameFrameAndComeBackAtOpen) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::AddScore(kFirst);
    PlayerPrefs::SetInt("scoreBest", 1240);
    // Number uses its own connection and so sees only committed rows. Reading 0 rather than -1
    // also shows that Open had already created the table.
    EXPECT_EQ(Number(path, "SELECT count(*) FROM scores"), 0) << "nothing before the frame's commit";
    EXPECT_EQ(Number(path, "SELECT count(*) FROM prefs"), 0);
    PlayerPrefs::Save();
    EXPECT_EQ(Number(path, "SELECT score FROM scores WHERE player = 'ana'"), 1240);
    EXPECT_EQ(Number(path, "SELECT value FROM prefs WHERE key = 'scoreBest'"), 1240);

    PlayerPrefs::AddScore(kSecond);
    PlayerPrefs::DeleteAll();
    // No Save comes before this, so the second score and the deletion reach the file only if Close
    // commits them.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::Scores(), (std::vector<ScoreRecord>{kFirst, kSecond})) << "oldest first; DeleteAll keeps them";
    EXPECT_FALSE(PlayerPrefs::HasKey("scoreBest"));
}

TEST_F(ScoresTable, AKilledGameKeepsEveryScoreOfItsCommittedFrames) {
    // SetUp has closed the preferences, so no SQLite connection is carried across the fork, which
    // SQLite forbids.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // _exit keeps the child from returning into the test runner; codes 3 and 4 both fail the
        // parent's check for death by SIGKILL.
        if (!PlayerPrefs::Open(path)) _exit(3);
        PlayerPrefs::AddScore(kFirst);
        PlayerPrefs::Save();
        PlayerPrefs::AddScore(kSecond);
        PlayerPrefs::SetInt("scoreBest", 1300);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::Scores(), std::vector<ScoreRecord>{kFirst}) << "the unsaved frame goes whole";
    EXPECT_FALSE(PlayerPrefs::HasKey("scoreBest"));
}

// A table a tool made under the same name is not ours: it stays as it is, and the preferences still work.
TEST_F(ScoresTable, AScoresTableOfAnotherShapeIsLeftAloneAndPrefsStillSave) {
    Exec(path, "CREATE TABLE scores (name TEXT, points REAL); INSERT INTO scores VALUES ('x', 1.5)");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::AddScore(kFirst);
    PlayerPrefs::SetInt("playTimes", 3);
    PlayerPrefs::Save();
    EXPECT_TRUE(Debug::HasLine("Preferences file: its scores table has another shape; leaderboard scores are not kept"));
    // Still 1: a row added by AddScore would make it 2, and a table dropped and created again
    // would give 0.
    EXPECT_EQ(Number(path, "SELECT count(*) FROM scores"), 1);
    EXPECT_EQ(Number(path, "SELECT value FROM prefs WHERE key = 'playTimes'"), 3);
    EXPECT_EQ(Number(path, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'"), 1);
}
