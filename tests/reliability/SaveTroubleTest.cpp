// The game played on while its preferences file cannot be written: a full
// disk, a lock held by another program at launch or during play. Nothing is
// lost: the values wait in memory, every later frame tries again, and once
// the file can be written every frame is saved. The player is told once.
#include "../game/GameTest.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "app/Autoplay.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "support/FullDiskVfs.h"
#include "support/TempFileName.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

// A second program on the same file.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~OtherProgram() { sqlite3_close(db); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    void Exec(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }
    // Every row, typed as the game stores it.
    Json Rows() {
        Json rows = Json::object();
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr);
        while (sqlite3_step(q) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
            if (kind == "int") rows[key] = sqlite3_column_int(q, 2);
            else if (kind == "float") rows[key] = (float)sqlite3_column_double(q, 2);
            else rows[key] = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
        }
        sqlite3_finalize(q);
        return rows;
    }

private:
    sqlite3* db = nullptr;
};

// What the game holds, with floats as floats, to compare with the file.
Json GameValues() {
    Json values = PlayerPrefs::AllAsJson();
    for (auto& [key, value] : values.items())
        if (value.is_number_float()) value = (float)value.get<double>();
    return values;
}

int SaveNotices() {
    int n = 0;
    for (auto& dialog : Platform::dialogs().CallsAsJson()) n += dialog.value("title", "") == "Cannot save";
    return n;
}

class SaveTrouble : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        char pattern[] = "/tmp/save-trouble-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = (dir / "prefs.sqlite").string();
    }
    void TearDown() override {
        GameTest::TearDown();
        FullDiskVfs::SetFull(false);
        fs::remove_all(dir);
    }
    // Frames of play through the real input path; returns the longest frame in ms.
    double Play(int frames) {
        double longest = 0;
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            autoplay.BeforeFrame();
            Engine::RunFrame(1.0 / 60);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return longest;
    }
    void StartPlaying() {
        PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
        Launch();
        Frames(1);
    }

    fs::path dir;
    std::string path;
    Autoplay autoplay{1000000};
};
}

TEST_F(SaveTrouble, AFullDiskKeepsEveryValueUntilThereIsRoomThenEveryFrameIsSaved) {
    FullDiskVfs::Install();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    StartPlaying();
    Play(300);
    OtherProgram(path).Exec("PRAGMA wal_checkpoint(TRUNCATE)");   // no room left in the log either
    FullDiskVfs::SetFull(true);
    Play(600);
    EXPECT_GT(FullDiskVfs::RefusedWrites(), 0);
    EXPECT_TRUE(PlayerPrefs::SavesAreFailing());
    EXPECT_EQ(SaveNotices(), 1) << "the player is told, once";
    const int gamesWhileFull = PlayerPrefs::GetInt("playTimes");

    FullDiskVfs::SetFull(false);
    OtherProgram file(path);
    for (int frame = 0; frame < 300; ++frame) {
        Play(1);
        ASSERT_FALSE(PlayerPrefs::SavesAreFailing()) << "frame " << frame;
        ASSERT_EQ(file.Rows(), GameValues()) << "frame " << frame << " is in the file";
    }
    EXPECT_GE(PlayerPrefs::GetInt("playTimes"), gamesWhileFull);

    FullDiskVfs::SetFull(true);
    Play(600);
    EXPECT_EQ(SaveNotices(), 1) << "not told a second time";
    FullDiskVfs::SetFull(false);
    Play(1);
    EXPECT_EQ(OtherProgram(path).Rows(), GameValues());
}

TEST_F(SaveTrouble, AFileLockedAtLaunchIsOpenedOnceReleasedAndTheSessionIsSavedToIt) {
    {
        OtherProgram setup(path);
        setup.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL "
                   "CHECK (kind IN ('int','float','string')), value NOT NULL)");
        setup.Exec("INSERT INTO prefs VALUES ('untouched', 'string', 'kept')");
        setup.Exec("PRAGMA journal_mode=WAL");
    }
    auto locker = std::make_unique<OtherProgram>(path);
    locker->Exec("PRAGMA locking_mode=EXCLUSIVE");
    locker->Exec("BEGIN EXCLUSIVE");
    locker->Exec("COMMIT");   // the lock stays: exclusive locking mode keeps it until the connection closes

    EXPECT_FALSE(PlayerPrefs::Open(path));
    StartPlaying();
    Play(300);
    EXPECT_TRUE(PlayerPrefs::SavesAreFailing());
    EXPECT_EQ(PlayerPrefs::GetString("untouched"), "");

    locker.reset();
    Play(60);
    EXPECT_FALSE(PlayerPrefs::SavesAreFailing());
    EXPECT_EQ(PlayerPrefs::Path(), path);
    EXPECT_EQ(PlayerPrefs::GetString("untouched"), "kept") << "what the session never wrote comes from the file";
    EXPECT_EQ(OtherProgram(path).Rows(), GameValues());
    EXPECT_TRUE(Debug::HasLine("Preferences file " + path + " is open now; this session's preferences are written to it"));
}

TEST_F(SaveTrouble, ALockHeldDuringPlayKeepsTheFramesGoingAndNothingIsLostOnceReleased) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    StartPlaying();
    Play(60);
    OtherProgram locker(path);
    locker.Exec("BEGIN IMMEDIATE");
    const int before = PlayerPrefs::GetInt("playTimes");
    const double longest = Play(600);
    RecordProperty("longestFrameMsWhileLocked", std::to_string(longest));
    EXPECT_TRUE(PlayerPrefs::SavesAreFailing());
    EXPECT_GT(Json::parse(autoplay.ResultJson())["moves"].get<int>(), 0);
    locker.Exec("COMMIT");

    Play(1);
    EXPECT_FALSE(PlayerPrefs::SavesAreFailing());
    EXPECT_EQ(OtherProgram(path).Rows(), GameValues());
    EXPECT_GE(PlayerPrefs::GetInt("playTimes"), before);
}

// A file-size limit makes a write past it fail, which used to end the program
// with SIGXFSZ; now it is a full disk like any other and every game is saved.
TEST(SaveTroubleBinary, AFileSizeLimitIsAFullDiskNotTheEndOfTheProgram) {
    const std::string prefs = TempFileName("fsize-limit", ".sqlite");
    RemovePrefsFile(prefs);
    {
        OtherProgram setup(prefs);
        setup.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL "
                   "CHECK (kind IN ('int','float','string')), value NOT NULL)");
        setup.Exec("INSERT INTO prefs VALUES ('TUTORIALCOMPLETED', 'int', 1)");
    }
    std::string out;
    const int status = ChildProcess::Run(
        {"/usr/bin/prlimit", "--fsize=40000", BLOCKPUZZLE_BINARY, "--headless", "--scene", "Game", "--autoplay", "30",
         "--seed", "3", "--prefs", prefs},
        &out);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(OtherProgram(prefs).Rows()["playTimes"], 30);
    RemovePrefsFile(prefs);
}
