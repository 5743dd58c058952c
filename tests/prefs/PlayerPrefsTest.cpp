// PlayerPrefs against real SQLite files: typed reads, what lands on disk and
// when, recovery from damaged files, a killed process and a full disk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <thread>

#include "runtime/core/Log.h"
#include "runtime/prefs/DamagedPrefsFile.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "support/FullDiskVfs.h"

namespace fs = std::filesystem;

namespace {
// Tests that build a preferences file by hand start from this table, which Open accepts. The value
// column has no declared type, so SQLite stores an integer, a real or a text as it was given
// instead of converting it.
constexpr const char* kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL "
    "CHECK (kind IN ('int','float','string')), value NOT NULL)";

// A second connection, the way an outside tool sees the file.
class RawDb {
public:
    // sqlite3_open creates a missing file, which is how several tests build a preferences file
    // before PlayerPrefs opens it.
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~RawDb() { sqlite3_close(db); }
    // The destructor closes the handle, so a copy would close the same connection a second time.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        // A fatal assertion leaves only Exec, not the test that called it, and it compiles only in
        // a function that returns void.
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }
    // The first column of the first row, "" when there is none.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text;
        // The last condition covers a NULL column: group_concat over no rows yields one row
        // holding NULL, which has no text to copy. A statement that does not prepare gives "" as
        // well.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // This has to follow the copy into text, because the column's buffer belongs to the
        // statement and goes with it. After a failed prepare the pointer is null, which SQLite
        // accepts here.
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* db = nullptr;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A directory is listed in no particular order, so the result is sorted. A name sorts before the
// same name with more behind it, which puts a moved database ahead of its "-wal" and lets callers
// take front() as the database.
std::vector<fs::path> BrokenFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".broken-") != std::string::npos) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// PlayerPrefs is static and outlives a single test, so the fixture closes it on both sides and
// gives each test a fresh directory. It leaves the opening to the test, because some build a file
// first and others run without one.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetQuiet(true);
        Debug::ClearRecent();
        PlayerPrefs::Close();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/prefs-test-XXXXXX";
        dir = mkdtemp(pattern);
        path = (dir / "prefs.db").string();
    }
    void TearDown() override {
        // Closing writes what is still pending and lets go of the files, so it comes before the
        // directory is removed.
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    // Close writes pending changes and drops the values in memory, so whatever is read after this
    // came from the file.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(path));
    }

    fs::path dir;
    std::string path;
};

// A value answers to the getter of the kind it was last set with and is not converted: the string
// "12" gives -1 from GetInt, and the int 42 gives "none" from GetString. HasKey does not look at
// the kind. Setting another kind replaces the old value.
TEST_F(PlayerPrefsTest, ReadsAreTypedAndAnotherKindReadsAsTheDefault) {
    struct Case {
        const char* name;
        std::function<void()> write;
        int expectedInt;            // read with default -1
        float expectedFloat;        // read with default -1.5
        std::string expectedString; // read with default "none"
        bool hasKey;
    };
    const Case cases[] = {
        {"missing", [] {}, -1, -1.5f, "none", false},
        {"int", [] { PlayerPrefs::SetInt("k", 42); }, 42, -1.5f, "none", true},
        {"float", [] { PlayerPrefs::SetFloat("k", 2.25f); }, -1, 2.25f, "none", true},
        {"string", [] { PlayerPrefs::SetString("k", "12"); }, -1, -1.5f, "12", true},
        {"empty string", [] { PlayerPrefs::SetString("k", ""); }, -1, -1.5f, "", true},
        {"int zero", [] { PlayerPrefs::SetInt("k", 0); }, 0, -1.5f, "none", true},
        {"int then string", [] { PlayerPrefs::SetInt("k", 1); PlayerPrefs::SetString("k", "x"); }, -1, -1.5f, "x", true},
        {"string then float", [] { PlayerPrefs::SetString("k", "x"); PlayerPrefs::SetFloat("k", 3.0f); }, -1, 3.0f, "none", true},
        {"deleted", [] { PlayerPrefs::SetInt("k", 5); PlayerPrefs::DeleteKey("k"); }, -1, -1.5f, "none", false},
        {"all deleted", [] { PlayerPrefs::SetInt("k", 5); PlayerPrefs::DeleteAll(); }, -1, -1.5f, "none", false},
        {"deleted then set", [] { PlayerPrefs::DeleteAll(); PlayerPrefs::SetInt("k", 6); }, 6, -1.5f, "none", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the file of the one before it. On the first round there is
        // nothing to remove, which fs::remove does not treat as an error.
        fs::remove(path);
        ASSERT_TRUE(PlayerPrefs::Open(path));
        c.write();
        // Once from the cache, once from the file.
        for (const char* when : {"same session", "after reopening"}) {
            SCOPED_TRACE(when);
            EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.expectedInt);
            EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.5f), c.expectedFloat);
            EXPECT_EQ(PlayerPrefs::GetString("k", "none"), c.expectedString);
            EXPECT_EQ(PlayerPrefs::HasKey("k"), c.hasKey);
            // No case calls Save, so the second pass also relies on Close having written the
            // changes.
            Reopen();
        }
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, UnusualStringsAndKeysComeBackByteForByte) {
    // Each string is used both as a value and as a key, the empty one included. The last has its
    // length spelled out, 3 + 1 + 6 = 10 bytes, because building it from the literal alone would
    // stop at the zero byte and keep "nul".
    const std::string values[] = {
        "",
        std::string(100 * 1024, 'q'),
        "it's \"quoted\"; -- not a comment",
        "'); DROP TABLE prefs; --",
        "0,null;1,Tetrimos/Square x2;\n2,\t",
        "\xE6\x96\xB9\xE5\x9D\x97 \xC3\xB1 \xF0\x9F\x8E\xAE",
        std::string("nul\0inside", 10),
    };
    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (size_t i = 0; i < std::size(values); ++i) {
        PlayerPrefs::SetString("value " + std::to_string(i), values[i]);
        PlayerPrefs::SetString(values[i], "as a key");
    }
    Reopen();
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PlayerPrefs::GetString("value " + std::to_string(i), "missing"), values[i]);
        EXPECT_EQ(PlayerPrefs::GetString(values[i], "missing"), "as a key");
    }
    // Seven strings make fourteen rows, one under a numbered key and one under the string itself.
    // A lower count would mean that two keys had been taken for one.
    EXPECT_EQ(RawDb(path).Text("SELECT count(*) FROM prefs"), std::to_string(2 * std::size(values)));
}

TEST_F(PlayerPrefsTest, NumbersComeBackExactlyAfterReopening) {
    // These are values that a detour through short decimal text or a flush to zero would change.
    // FLT_TRUE_MIN is the smallest positive float, and -0.0f differs from 0.0f in its sign bit
    // alone.
    const float floats[] = {0.1f, -0.0f, 1.0f / 3.0f, FLT_MIN, FLT_TRUE_MIN, FLT_MAX, -FLT_MAX,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    const int ints[] = {INT_MIN, -1, 0, INT_MAX};
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetFloat("f1", 0.0f);   // then -0.0f over it: must not be taken as unchanged
    for (size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    Reopen();
    // The bits are compared because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
    // comparison. The default 7.0f is not in the list, so a missing key fails too.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<uint32_t>(floats[i])) << floats[i];
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 7), ints[i]);
}

TEST_F(PlayerPrefsTest, NanIsRefusedAndLaterSavesStillWork) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetFloat("defenX", 1.5f);
    // SQLite binds a NaN as NULL, which a NOT NULL value column rejects. Refusing it in the setter
    // keeps the earlier 1.5 and leaves later saves able to work, as the key "after" shows once the
    // file is reopened.
    PlayerPrefs::SetFloat("defenX", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(PlayerPrefs::GetFloat("defenX"), 1.5f);
    EXPECT_TRUE(Debug::HasLine("Preferences key defenX was not set: the float is NaN"));
    PlayerPrefs::SetInt("after", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("defenX"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

TEST_F(PlayerPrefsTest, AnotherConnectionSeesAFrameOnlyAfterSave) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    RawDb tool(path);
    PlayerPrefs::SetInt("HIGHSCORE", 120);
    PlayerPrefs::SetFloat("defenX", 0.5f);
    PlayerPrefs::SetString("LAST_GRID_STATE", "0");
    // The answer is "0" and not "", so the table is already there after Open and just the three
    // values are still waiting.
    EXPECT_EQ(tool.Text("SELECT count(*) FROM prefs"), "0");

    PlayerPrefs::Save();
    // typeof shows how SQLite stored each value, next to the kind the game gave it. The inner
    // query sorts by bytes, so capitals come first and defenX is last.
    EXPECT_EQ(tool.Text("SELECT group_concat(key || ':' || kind || ':' || typeof(value) || ':' || value, ' ') "
                        "FROM (SELECT * FROM prefs ORDER BY key)"),
              "HIGHSCORE:int:integer:120 LAST_GRID_STATE:string:text:0 defenX:float:real:0.5");

    PlayerPrefs::DeleteKey("HIGHSCORE");
    PlayerPrefs::SetInt("LAST_SCORE", 9);
    // One key goes and one comes, so the count is 3 before and after the save. The list of names
    // below is what shows the change.
    EXPECT_EQ(tool.Text("SELECT count(*) FROM prefs"), "3");
    PlayerPrefs::Save();
    EXPECT_EQ(tool.Text("SELECT group_concat(key, ' ') FROM (SELECT key FROM prefs ORDER BY key)"),
              "LAST_GRID_STATE LAST_SCORE defenX");
    EXPECT_EQ(tool.Text("PRAGMA journal_mode"), "wal");
}

// A frame's changes reach the file only at its save, each key once with its
// last value: a tool holding the file's write lock meanwhile costs the frame's
// writes nothing, and keys set, deleted and set again land as they ended.
TEST_F(PlayerPrefsTest, AFrameWritesEachChangedKeyOnceAtItsSave) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetInt("deleted", 1);
    PlayerPrefs::SetInt("readded", 1);
    PlayerPrefs::Save();
    RawDb tool(path);
    // BEGIN IMMEDIATE takes the write lock at once. A setter that wrote straight to the file would
    // now run into it and show up in SavesAreFailing and in the log, which are checked before the
    // lock is released.
    tool.Exec("BEGIN IMMEDIATE");
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt("score", i);
    PlayerPrefs::DeleteKey("deleted");
    PlayerPrefs::DeleteKey("readded");
    PlayerPrefs::SetString("readded", "back");
    // Set and deleted within one frame, this key leaves no row behind, while "readded" ends as the
    // string "back" although it began as an int.
    PlayerPrefs::SetInt("passing", 5);
    PlayerPrefs::DeleteKey("passing");
    EXPECT_FALSE(PlayerPrefs::SavesAreFailing());
    EXPECT_FALSE(Debug::HasLine("Preferences could not be written to " + path +
                                " (database is locked); they are kept in memory and written at the next save that works"));
    tool.Exec("COMMIT");
    PlayerPrefs::Save();
    const std::string rows = "SELECT group_concat(key || ':' || value, ' ') FROM (SELECT * FROM prefs ORDER BY key)";
    EXPECT_EQ(tool.Text(rows), "kept:1 readded:back score:199");

    PlayerPrefs::SetInt("kept", 2);
    // The order of calls counts: DeleteAll also drops the change to "kept" that was still waiting,
    // while "after", set later, survives and is the one row left.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(tool.Text(rows), "after:3");
}

// The store writes a save's values several rows to a statement. The table
// must still end as writing them one by one leaves it, down to the row
// numbers: new keys numbered in the order the game first set them (a tool's
// plain SELECT lists them so), a key deleted between two of them deleted
// between them, and all of a save or none of it when the file is locked.
TEST_F(PlayerPrefsTest, ASaveOfManyValuesLandsAsOneByOneWritesWould) {
    // There is no ORDER BY on purpose, so the rows come in the order a plain SELECT gives and the
    // row numbers are part of what is compared.
    const std::string rows = "SELECT group_concat(rowid || ':' || key || ':' || kind || ':' || value, ' ') FROM prefs";
    // The sizes run from a single value to forty, with 15, 16 and 17 side by side, so that saves
    // which split differently into statements meet the same expectation.
    for (int count : {1, 2, 15, 16, 17, 33, 40}) {
        SCOPED_TRACE(count);
        fs::remove(path);
        ASSERT_TRUE(PlayerPrefs::Open(path));
        PlayerPrefs::SetInt("old", 1);    // row 1
        PlayerPrefs::SetInt("gone", 1);   // row 2
        PlayerPrefs::Save();

        std::vector<std::string> expected(count);
        for (int i = 0; i < count; ++i) {
            const std::string key = "k" + std::to_string(i);
            // "old" and "gone" hold rows 1 and 2, so the new keys start at row 3: k0 is row 3 and
            // k5 is row 8.
            const std::string row = std::to_string(3 + i) + ":" + key + ":";
            // The kinds take turns so that neighbouring rows differ: k0 is the float 0.5, k1 a
            // string of 50 letters b, k2 the int 2, k3 the float 3.5.
            if (i % 3 == 0) {
                PlayerPrefs::SetFloat(key, i + 0.5f);
                expected[i] = row + "float:" + std::to_string(i) + ".5";
            } else if (i % 3 == 1) {
                PlayerPrefs::SetString(key, std::string(i * 50, char('a' + i % 26)));
                expected[i] = row + "string:" + std::string(i * 50, char('a' + i % 26));
            } else {
                PlayerPrefs::SetInt(key, i);
                expected[i] = row + "int:" + std::to_string(i);
            }
            // SQLite gives a new row the highest row number plus one. Were "gone" deleted ahead of
            // the new keys, the highest would be 1 and k0 would land in row 2 instead of 3. With a
            // count of 1 the deletion comes right after k0.
            if (i == count / 2) PlayerPrefs::DeleteKey("gone");   // after a key that takes a new row
        }
        PlayerPrefs::SetInt("k0", -1);    // noted already: keeps its place
        expected[0] = "3:k0:int:-1";
        PlayerPrefs::SetInt("old", 2);
        PlayerPrefs::Save();
        std::string all = "1:old:int:2";
        for (auto& row : expected) all += " " + row;
        RawDb tool(path);
        EXPECT_EQ(tool.Text(rows), all);

        // With the lock held by the tool, the next save has to fail as a whole. The table is
        // compared with the earlier text after the lock is released, before the retry.
        tool.Exec("BEGIN IMMEDIATE");
        PlayerPrefs::SetInt("old", 3);
        for (int i = 0; i < count; ++i) PlayerPrefs::SetInt("k" + std::to_string(i), 100 + i);
        PlayerPrefs::Save();
        EXPECT_TRUE(PlayerPrefs::SavesAreFailing());
        tool.Exec("COMMIT");
        EXPECT_EQ(tool.Text(rows), all) << "nothing of the save the lock held back";
        // No value is set again before this save, so it writes what the failed one kept in memory.
        PlayerPrefs::Save();
        EXPECT_FALSE(PlayerPrefs::SavesAreFailing());
        // Every k key is now an int of 100 or more, whatever kind it had, and "old" adds one: a
        // count of 40 gives 41. The values from before the failed save were all below 100 or of
        // another kind.
        EXPECT_EQ(tool.Text("SELECT count(*) FROM prefs WHERE kind = 'int' AND (value >= 100 OR key = 'old')"),
                  std::to_string(count + 1));
        PlayerPrefs::Close();
    }
}

// The write-ahead log is folded back into the file at a save with nothing to
// write once it holds 128 pages, and at once when it reaches 256, so it never
// grows past that however many frames in a row save something.
TEST_F(PlayerPrefsTest, TheWriteAheadLogStaysShortWhetherOrNotFramesRest) {
    // A frame of the log is one page of 4096 bytes behind a header of 24, and the log begins with
    // a header of 32. At 256 pages that makes 32 + 256 * 4120 = 1054752 bytes.
    constexpr std::uintmax_t kFrameBytes = 4096 + 24;
    const fs::path log = path + "-wal";
    ASSERT_TRUE(PlayerPrefs::Open(path));
    std::uintmax_t longest = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        PlayerPrefs::SetInt("frame", frame);   // one page a frame
        PlayerPrefs::Save();
        // The size is taken after every save because a log that starts over can shrink again, so
        // its size at the end would not show the peak.
        longest = std::max(longest, fs::file_size(log));
    }
    EXPECT_LE(longest, 32 + 256 * kFrameBytes);
    EXPECT_GT(longest, 32 + 128 * kFrameBytes) << "a fold at once only at 256 pages";

    // An odd frame saves once. An even one saves, rests and saves the negated number, so two
    // frames write about three pages and the log gets a rest to be folded in before it reaches
    // 256.
    for (int frame = 0; frame < 200; ++frame) {
        PlayerPrefs::SetInt("frame", frame);
        PlayerPrefs::Save();
        if (frame % 2) continue;
        PlayerPrefs::Save();   // a frame that rests
        PlayerPrefs::SetInt("frame", -frame);
        PlayerPrefs::Save();
        // Folded at a rest past 128 pages, then cut back to 512 KB when the log starts over.
        EXPECT_LE(fs::file_size(log), frame < 130 ? 32 + 256 * kFrameBytes : 512 * 1024) << frame;
    }
    EXPECT_EQ(RawDb(path).Text("PRAGMA integrity_check"), "ok");
}

// A frame with nothing to save moves SQLite's read mark up to the end of the
// log, which the first transaction after a commit otherwise does under a lock
// of its own: a save after a resting frame takes only its read and write
// locks. Another program reading, writing or holding the write lock in
// between costs no save and no value (FullDiskVfs sits under the game's file
// here and counts the locks; the disk is never full).
TEST_F(PlayerPrefsTest, AFrameThatRestsSparesTheNextSaveTheReadMarksLock) {
    FullDiskVfs::Install();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("LAST_SCORE", 0);
    PlayerPrefs::SetInt("tool", 0);
    PlayerPrefs::Save();
    // Counts the locks taken inside Save alone. The total is read just before it, so opening the
    // file and earlier saves do not enter the difference.
    auto locksOfASave = [](int score) {
        PlayerPrefs::SetInt("LAST_SCORE", score);
        const int before = FullDiskVfs::ShmLocks();
        PlayerPrefs::Save();
        return FullDiskVfs::ShmLocks() - before;
    };
    EXPECT_EQ(locksOfASave(1), 6) << "straight after a save: the mark, the read and the write, each locked and unlocked";
    PlayerPrefs::Save();   // a frame that rests
    // With the mark already moved, the read lock and the write lock remain, each taken and
    // released: 2 * 2 = 4 instead of 3 * 2 = 6.
    EXPECT_EQ(locksOfASave(2), 4);

    struct Between {
        const char* name;
        std::function<void(RawDb& tool)> during;   // the resting frame
        std::function<void(RawDb& tool)> after;    // before the next save
    };
    const Between cases[] = {
        {"a read", [](RawDb& tool) { EXPECT_EQ(tool.Text("SELECT count(*) FROM prefs"), "2"); }, [](RawDb&) {}},
        {"a write", [](RawDb&) {}, [](RawDb& tool) { tool.Exec("UPDATE prefs SET value = 7 WHERE key = 'tool'"); }},
        {"the write lock held", [](RawDb& tool) { tool.Exec("BEGIN IMMEDIATE"); },
         [](RawDb& tool) { tool.Exec("COMMIT"); }},
    };
    // The score keeps rising from case to case so that each save has a changed value to write: the
    // first case saves 11 and 12, the last 15 and 16.
    int score = 10;
    for (const Between& c : cases) {
        SCOPED_TRACE(c.name);
        RawDb tool(path);
        PlayerPrefs::SetInt("LAST_SCORE", ++score);
        PlayerPrefs::Save();
        // In the third case the tool holds the write lock through the resting save and lets go
        // before the next one, so a rest that cannot get a lock must not be counted as a failed
        // save.
        c.during(tool);
        PlayerPrefs::Save();   // the rest
        c.after(tool);
        PlayerPrefs::SetInt("LAST_SCORE", ++score);
        PlayerPrefs::Save();
        EXPECT_FALSE(PlayerPrefs::SavesAreFailing());
        EXPECT_EQ(tool.Text("SELECT value FROM prefs WHERE key = 'LAST_SCORE'"), std::to_string(score));
    }
    // The 7 was written in the second case and outlasts the third, because a save writes the
    // changed LAST_SCORE and leaves the other rows alone.
    EXPECT_EQ(RawDb(path).Text("SELECT value FROM prefs WHERE key = 'tool'"), "7") << "the other program's row is kept";
    for (auto& line : Debug::RecentLines()) EXPECT_FALSE(line.starts_with("Preferences could not be written")) << line;
    EXPECT_EQ(RawDb(path).Text("PRAGMA integrity_check"), "ok");
}

TEST_F(PlayerPrefsTest, CloseCommitsWhatWasNotSaved) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("playTimes", 3);
    PlayerPrefs::Save();
    // This second value has no Save after it. Reading 4 instead of 3 after reopening shows that
    // Close wrote it.
    PlayerPrefs::SetInt("playTimes", 4);
    PlayerPrefs::SetString("audioEnabled", "0");
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::Path(), "");

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::Path(), path);
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("audioEnabled"), "0");
}

// The window's start opens the file on a thread while its first frame is
// made. Whatever runs meanwhile, on any thread, must see the file and write
// into it, never into a store of its own that the opening then replaces.
TEST_F(PlayerPrefsTest, CallsMadeWhileTheFileOpensAheadWaitForItAndSeeIt) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("playTimes", 7);
    PlayerPrefs::SetString("audioEnabled", "0");
    PlayerPrefs::Close();

    for (int round = 0; round < 20; ++round) {
        PlayerPrefs::OpenAhead(path);
        int readOnAnotherThread = -1;
        // Two threads ask while the opening may still be running. The result starts at -1 and a
        // missing key would read as 0, so 7 can only have come from the file.
        std::thread other([&] { readOnAnotherThread = PlayerPrefs::GetInt("playTimes"); });
        EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 7);
        // The join also orders the other thread's write to the plain int before the read below it.
        other.join();
        EXPECT_EQ(readOnAnotherThread, 7);
        EXPECT_EQ(PlayerPrefs::Path(), path);
        EXPECT_EQ(PlayerPrefs::GetString("audioEnabled"), "0");

        PlayerPrefs::OpenAhead(path);
        PlayerPrefs::SetInt("round", round);   // before the opening is done, most likely
        // Close may arrive before the opening has finished. It has to wait for the file and still
        // write "round", which the separate connection then looks for.
        PlayerPrefs::Close();
        RawDb tool(path);
        EXPECT_EQ(tool.Text("SELECT value FROM prefs WHERE key = 'round'"), std::to_string(round));
    }
    // SetUp emptied the log, so this covers all twenty rounds: an opening that went wrong and was
    // papered over would have left a line.
    EXPECT_TRUE(Debug::RecentLines().empty());
}

TEST_F(PlayerPrefsTest, WithoutOpenPrefsLiveInMemory) {
    const fs::path before = fs::current_path();
    // Working from the empty directory makes a stray file visible, for instance one actually named
    // ":memory:".
    fs::current_path(dir);
    PlayerPrefs::SetInt("playTimes", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 1);
    EXPECT_EQ(PlayerPrefs::Path(), ":memory:");
    PlayerPrefs::Close();
    // Closing the store in memory drops its values, so the next call begins with an empty one and
    // reads the default 0.
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 0);
    EXPECT_TRUE(fs::is_empty(dir));
    // The old directory is restored before TearDown removes the one the process is standing in.
    fs::current_path(before);
}

TEST_F(PlayerPrefsTest, AValueATableToolWroteIsReadAtOpen) {
    {
        // The inner block closes the tool's connection before PlayerPrefs opens the file.
        RawDb tool(path);
        tool.Exec(kSchema);
        // The 4 for defenX is stored as an integer under the kind float, as a tool might type it,
        // and still has to read as 4.0. The last two rows claim to be ints but hold a text and a
        // number above INT_MAX, 2147483647.
        tool.Exec("INSERT INTO prefs VALUES ('HIGHSCORE','int',300), ('defenY','float',-2.75), "
                  "('defenX','float',4), ('LAST_SPAWNER_STATE','string','a;b'), "
                  "('notANumber','int','abc'), ('tooBig','int',5000000000)");
    }
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE"), 300);
    EXPECT_EQ(PlayerPrefs::GetFloat("defenY"), -2.75f);
    EXPECT_EQ(PlayerPrefs::GetFloat("defenX"), 4.0f);
    EXPECT_EQ(PlayerPrefs::GetString("LAST_SPAWNER_STATE", "null"), "a;b");
    // A row that cannot be used costs just that key: it reads as the default and the file is not
    // moved aside.
    EXPECT_EQ(PlayerPrefs::GetInt("notANumber", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("tooBig", -1), -1);
    EXPECT_TRUE(Debug::HasLine("Preferences key notANumber does not hold a valid int value; it reads as the default"));
    EXPECT_TRUE(BrokenFiles(dir).empty());

    // The deletion has to reach the file although the game has no value for this key.
    PlayerPrefs::DeleteKey("notANumber");   // even though it was never readable
    PlayerPrefs::Save();
    EXPECT_EQ(RawDb(path).Text("SELECT count(*) FROM prefs WHERE key = 'notANumber'"), "0");
}

TEST_F(PlayerPrefsTest, ADamagedFileIsMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes", [](const std::string& p) {
             WriteFile(p, std::string(5000, '\x5a') + "not a database");
             // The log beside the damaged file has to move with it. Left behind, it would lie next
             // to the new database that takes over the name.
             WriteFile(p + "-wal", "garbage journal");
         }},
        {"a prefs table of another shape", [](const std::string& p) {
             RawDb(p).Exec("CREATE TABLE prefs (name TEXT, score INTEGER)");
         }},
        {"a prefs table with one column more", [](const std::string& p) {
             RawDb(p).Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL, note TEXT)");
         }},
        {"a prefs table whose values may be missing", [](const std::string& p) {
             RawDb(p).Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
         }},
        {"a prefs table with a generated column", [](const std::string& p) {
             RawDb(p).Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL, "
                           "twice AS (value || value))");
         }},
        {"prefs as a view", [](const std::string& p) {
             // The view offers the same three columns as a good table, so a look at the column
             // names alone would accept it.
             RawDb tool(p);
             tool.Exec("CREATE TABLE rows (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)");
             tool.Exec("CREATE VIEW prefs AS SELECT * FROM rows");
         }},
        {"a damaged page", [](const std::string& p) {
             {
                 // The block closes the connection so that the pages are complete in the file
                 // before its bytes are read and changed.
                 RawDb tool(p);
                 tool.Exec(kSchema);
                 tool.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                           "INSERT INTO prefs SELECT 'key' || i, 'string', printf('%.200c', 'v') FROM n");
             }
             std::string bytes = ReadFile(p);
             ASSERT_GT(bytes.size(), 4u * 4096);
             // Overwrites the third and fourth page, bytes 8192 to 16383. The first page, with the
             // header and the schema, stays whole, so the file still looks like a good database
             // until its contents are read.
             std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 4 * 4096, '\xa5');
             WriteFile(p, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        // Removes the rescued files of the case before as well, so that broken.front() below
        // belongs to this case.
        for (auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
        Debug::ClearRecent();
        c.damage(path);
        // Taken before Open, to show that the file is moved as it was and not written to on the
        // way.
        const std::string damagedBytes = ReadFile(path);

        ASSERT_TRUE(PlayerPrefs::Open(path));
        EXPECT_EQ(PlayerPrefs::Path(), path);
        const auto broken = BrokenFiles(dir);
        ASSERT_FALSE(broken.empty());
        const std::string moved = broken.front().string();
        EXPECT_TRUE(std::regex_match(moved, std::regex(".*/prefs\\.db\\.broken-[0-9]{8}-[0-9]{6}")));
        // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
        EXPECT_TRUE(ReadFile(moved) == damagedBytes) << "the moved file was changed";
        EXPECT_EQ(fs::exists(moved + "-wal"), std::string(c.name) == "garbage bytes");
        EXPECT_TRUE(Debug::HasLine("Preferences file " + path + " was damaged; moved aside to " + moved));

        // The replacement must be a good file itself: it keeps a value through a reopen, and that
        // second opening moves nothing more aside.
        PlayerPrefs::SetInt("playTimes", 1);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 1);
        EXPECT_EQ(BrokenFiles(dir).size(), broken.size());
    }
}

// A file is outside input: triggers and views it carries must never run with
// the game's statements, and are taken out of it. Tables beside prefs stay.
TEST_F(PlayerPrefsTest, TriggersAndViewsInTheFileNeverRunAndAreRemoved) {
    {
        RawDb tool(path);
        tool.Exec(kSchema);
        tool.Exec("CREATE TABLE other (n INTEGER)");
        tool.Exec("INSERT INTO prefs VALUES ('HIGHSCORE', 'int', 300), ('playTimes', 'int', 4)");
        tool.Exec("CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END");
        // The name contains a quote, which has to be doubled again in the statement that removes
        // the trigger.
        tool.Exec("CREATE TRIGGER \"odd \"\" name\" AFTER INSERT ON prefs BEGIN INSERT INTO other VALUES (1); END");
        tool.Exec("CREATE VIEW peek AS SELECT * FROM prefs");
    }
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // playTimes exists and NUMBEROFGAMES does not, so one save both changes a row and adds one,
    // the two events the triggers wait for. Had "wipe" run, HIGHSCORE would be gone; had the other
    // run, the table "other" would hold a row.
    PlayerPrefs::SetInt("playTimes", 5);
    PlayerPrefs::SetInt("NUMBEROFGAMES", 1);
    PlayerPrefs::Save();

    RawDb tool(path);
    EXPECT_EQ(tool.Text("SELECT group_concat(key || '=' || value, ' ') FROM (SELECT * FROM prefs ORDER BY key)"),
              "HIGHSCORE=300 NUMBEROFGAMES=1 playTimes=5");
    EXPECT_EQ(tool.Text("SELECT count(*) FROM other"), "0");
    EXPECT_EQ(tool.Text("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"), "0");
    EXPECT_EQ(tool.Text("SELECT count(*) FROM sqlite_master WHERE name = 'other'"), "1");
    EXPECT_TRUE(Debug::HasLine("Preferences file held a trigger of its own, \"wipe\"; it was removed"));
    EXPECT_TRUE(Debug::HasLine("Preferences file held a trigger of its own, \"odd \"\" name\"; it was removed"));
    EXPECT_TRUE(Debug::HasLine("Preferences file held a view of its own, \"peek\"; it was removed"));
    EXPECT_TRUE(BrokenFiles(dir).empty());
}

TEST_F(PlayerPrefsTest, MovingAsideNeverOverwritesAnEarlierRescue) {
    // One fixed time goes into every call, so each asks for the same name and has to step past the
    // ones already taken.
    const std::time_t now = std::time(nullptr);
    WriteFile(path, "first");
    const std::string first = DamagedPrefsFile::MoveAside(path, now);
    WriteFile(path, "second");
    EXPECT_EQ(DamagedPrefsFile::MoveAside(path, now), first + "-1");
    // Just the "-shm" of number 2 exists, not the database. That is enough to make the name taken,
    // or the third file would be paired with a stranger's leftover, so it goes to "-3" together
    // with its log.
    WriteFile(first + "-2-shm", "left over");
    WriteFile(path, "third");
    WriteFile(path + "-wal", "third's journal");
    EXPECT_EQ(DamagedPrefsFile::MoveAside(path, now), first + "-3");

    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(first + "-1"), "second");
    EXPECT_EQ(ReadFile(first + "-2-shm"), "left over");
    EXPECT_EQ(ReadFile(first + "-3"), "third");
    EXPECT_EQ(ReadFile(first + "-3-wal"), "third's journal");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(PlayerPrefsTest, AnUnopenablePathIsLeftAloneAndPrefsLiveInMemory) {
    // The first path lies in a directory that does not exist and the second is a directory itself.
    // Neither is a damaged file, so nothing may be moved or created.
    for (const std::string& bad : {(dir / "missing" / "prefs.db").string(), dir.string()}) {
        SCOPED_TRACE(bad);
        Debug::ClearRecent();
        EXPECT_FALSE(PlayerPrefs::Open(bad));
        EXPECT_EQ(PlayerPrefs::Path(), ":memory:");
        PlayerPrefs::SetInt("playTimes", 2);
        PlayerPrefs::Save();
        EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 2);
        EXPECT_TRUE(BrokenFiles(dir).empty());
        EXPECT_TRUE(fs::is_directory(dir));
        // The single line comes from the failed Open. Setting and saving in memory afterwards adds
        // no more.
        EXPECT_EQ(Debug::RecentLines().size(), 1u);
    }
}

TEST_F(PlayerPrefsTest, AllAsJsonListsTypedValuesInKeyOrder) {
    PlayerPrefs::SetString("b", "0,null;");
    PlayerPrefs::SetFloat("a", 0.1f);
    PlayerPrefs::SetInt("C", 3);
    PlayerPrefs::SetFloat("d", std::numeric_limits<float>::infinity());
    // Keys are in byte order, so "C" stands before "a". The float is written as 0.1 and not as the
    // longer 0.10000000149011612 that widening it to a double would show. JSON has no infinity, so
    // that value becomes null.
    EXPECT_EQ(PlayerPrefs::AllAsJson().dump(), R"({"C":3,"a":0.1,"b":"0,null;","d":null})");
    EXPECT_EQ(static_cast<float>(PlayerPrefs::AllAsJson()["a"].get<double>()), 0.1f);
}

// The process dies with SIGKILL halfway through a frame's writes. Every frame
// saved before must be there, nothing of the unsaved one, and the file intact.
TEST_F(PlayerPrefsTest, AKilledProcessLosesOnlyItsUnsavedFrame) {
    constexpr int kFrames = 40;
    // SetUp left the store closed, so the child opens a connection of its own. SQLite does not
    // allow an open connection to be carried across a fork.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // _exit ends the child without running the test framework's or the parent's cleanup, which
        // would otherwise happen a second time.
        if (!PlayerPrefs::Open(path)) _exit(3);
        for (int frame = 0; frame < kFrames; ++frame) {
            PlayerPrefs::SetInt("frame", frame);
            PlayerPrefs::SetString("grid" + std::to_string(frame), std::string(1000, char('a' + frame % 26)));
            PlayerPrefs::SetFloat("x" + std::to_string(frame), frame * 0.25f);
            PlayerPrefs::Save();
        }
        PlayerPrefs::SetInt("frame", kFrames);
        PlayerPrefs::DeleteKey("grid0");
        // Larger than SQLite's page cache, so part of the unsaved frame reaches the WAL file.
        PlayerPrefs::SetString("unsaved", std::string(4 << 20, 'u'));
        raise(SIGKILL);
        // Reached only if the signal did not end the process. The status then shows a normal exit,
        // and the parent's check fails with it.
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    EXPECT_EQ(RawDb(path).Text("PRAGMA integrity_check"), "ok");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(BrokenFiles(dir).empty());
    // Frames 0 to 39 were saved and the 40 was not, so 39 is the last one there.
    EXPECT_EQ(PlayerPrefs::GetInt("frame", -1), kFrames - 1);
    for (int frame = 0; frame < kFrames; ++frame) {
        // "grid0" must be present as well: its deletion belonged to the frame that was never
        // saved.
        EXPECT_EQ(PlayerPrefs::GetString("grid" + std::to_string(frame)), std::string(1000, char('a' + frame % 26)));
        EXPECT_EQ(PlayerPrefs::GetFloat("x" + std::to_string(frame), -1.0f), frame * 0.25f);
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

// A full disk (here a file size limit) makes the commit fail: the game keeps
// its values in memory, logs once, and the first save that works writes them.
TEST_F(PlayerPrefsTest, AFullDiskKeepsValuesUntilASaveWorks) {
    // The size limit applies to a whole process, so it is lowered in a child, where it cannot
    // disturb the other tests.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // An assertion failing in the child would not reach the parent's report, so each check has
        // its own exit code, which the parent prints.
        auto check = [](bool ok, int code) { if (!ok) _exit(code); };
        // By default a write past the limit ends the process with this signal. Ignored, it lets
        // the write fail with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        if (!PlayerPrefs::Open(path)) _exit(2);
        PlayerPrefs::SetInt("small", 1);
        PlayerPrefs::Save();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit roomy = limit;
        // Lowers the soft limit alone, which a process may raise again up to the hard one. At 64
        // KB the value of 300 KB cannot be written.
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);

        const std::string big(300 * 1024, 'b');
        PlayerPrefs::SetString("big", big);
        PlayerPrefs::SetInt("after", 2);
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("during", 3);
        PlayerPrefs::Save();
        check(PlayerPrefs::GetString("big") == big && PlayerPrefs::GetInt("during") == 3, 10);
        int failureLines = 0;
        for (auto& line : Debug::RecentLines()) failureLines += line.starts_with("Preferences could not be written");
        // Two saves failed, yet one line is expected: the log tells when the trouble starts and,
        // below, when it ends, not each attempt.
        check(failureLines == 1, 11);

        setrlimit(RLIMIT_FSIZE, &roomy);
        // Nothing is set between the failures and this save, so everything it writes was kept in
        // memory, "during" from the second failed frame included.
        PlayerPrefs::Save();
        check(Debug::HasLine("Preferences are written to " + path + " again"), 12);
        PlayerPrefs::Close();
        // Reopening drops the values in memory, so the last check reads what really reached the
        // file.
        check(PlayerPrefs::Open(path), 13);
        check(PlayerPrefs::GetString("big") == big && PlayerPrefs::GetInt("after") == 2 &&
              PlayerPrefs::GetInt("during") == 3 && PlayerPrefs::GetInt("small") == 1, 14);
        PlayerPrefs::Close();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failing check's number";
    EXPECT_EQ(RawDb(path).Text("PRAGMA integrity_check"), "ok");
}
}
