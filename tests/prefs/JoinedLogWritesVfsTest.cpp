// The file layer under the preferences file, which writes each frame of the
// write-ahead log in one write: a save is wholly in the file when it returns,
// the log holds the same frames a plain write would have left (SQLite's own
// recovery accepts them), and bytes it holds back reach the file before
// anything else happens to any of its files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "runtime/backend/desktop/JoinedLogWritesVfs.h"
#include "runtime/core/Log.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "support/FullDiskVfs.h"

namespace fs = std::filesystem;

namespace {
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A connection of another program, through SQLite's default layer.
std::string ReadValue(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* q = nullptr;
    std::string value;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &q, nullptr);
    sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(q) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    sqlite3_close(db);
    return value;
}

// A file opened through the layer the way SQLite opens a log (or, with
// isLog false, the database beside it).
class LayerFile {
public:
    LayerFile(const std::string& path, bool isLog)
        : vfs(sqlite3_vfs_find(JoinedLogWritesVfs::Name())), name(path + std::string(2, '\0')) {
        file = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
        const int kind = isLog ? SQLITE_OPEN_WAL : SQLITE_OPEN_MAIN_DB;
        int outFlags = 0;
        opened = vfs->xOpen(vfs, name.c_str(), file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kind, &outFlags);
    }
    ~LayerFile() {
        Close();
        sqlite3_free(file);
    }
    LayerFile(const LayerFile&) = delete;
    LayerFile& operator=(const LayerFile&) = delete;

    int Opened() const { return opened; }
    int Write(const std::string& bytes, sqlite3_int64 at) {
        return file->pMethods->xWrite(file, bytes.data(), static_cast<int>(bytes.size()), at);
    }
    const sqlite3_io_methods& Methods() const { return *file->pMethods; }
    sqlite3_file* File() { return file; }
    int Close() {
        if (!file->pMethods) return SQLITE_OK;
        const int rc = file->pMethods->xClose(file);
        file->pMethods = nullptr;
        return rc;
    }

private:
    sqlite3_vfs* vfs;
    std::string name;   // kept while the file is open, as SQLite keeps the names it opens, ending in two zeros
    sqlite3_file* file;
    int opened = SQLITE_ERROR;
};

class JoinedLogWritesVfsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetQuiet(true);
        PlayerPrefs::Close();
        char pattern[] = "/tmp/joined-writes-XXXXXX";
        dir = mkdtemp(pattern);
        path = (dir / "prefs.db").string();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        FullDiskVfs::SetFull(false);
        fs::remove_all(dir);
    }

    fs::path dir;
    std::string path;
};
}  // namespace

// FullDiskVfs sits under the layer here and counts the writes that reach it.
TEST_F(JoinedLogWritesVfsTest, EachSaveIsOneWriteToTheLogAndInTheFileWhenItReturns) {
    FullDiskVfs::Install();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetString("LAST_GRID_STATE", std::string(300, '0'));
    PlayerPrefs::SetInt("LAST_SCORE", 0);
    PlayerPrefs::Save();   // the keys are in: a frame now changes one page, one frame of the log
    for (int frame = 1; frame <= 40; ++frame) {
        PlayerPrefs::SetInt("LAST_SCORE", frame);
        const int before = FullDiskVfs::Writes();
        PlayerPrefs::Save();
        ASSERT_EQ(FullDiskVfs::Writes() - before, 1) << "frame " << frame;
        ASSERT_EQ(ReadValue(path, "LAST_SCORE"), std::to_string(frame)) << "frame " << frame;
    }
    // A copy of the file and its log, as a power cut would leave them: SQLite
    // rebuilds the log's index from the frames alone, checking every frame's
    // checksum, and finds the last save.
    const std::string copy = (dir / "copy.db").string();
    fs::copy_file(path, copy);
    fs::copy_file(path + "-wal", copy + "-wal");
    EXPECT_EQ(ReadValue(copy, "LAST_SCORE"), "40");
    EXPECT_EQ(ReadValue(copy, "LAST_GRID_STATE"), std::string(300, '0'));
}

TEST_F(JoinedLogWritesVfsTest, HeldBytesReachTheFileBeforeAnyOtherCallOnItsFiles) {
    const std::string head(100, 'h');
    const std::string held = "frame header of 24 bytes";
    ASSERT_EQ(held.size(), 24u);
    struct Case {
        const char* name;
        std::function<void(LayerFile& log, LayerFile& database)> then;
        std::string expected;   // the log afterwards
    };
    const Case cases[] = {
        {"closed", [](LayerFile&, LayerFile&) {}, head + held},
        {"size asked",
         [](LayerFile& log, LayerFile&) {
             sqlite3_int64 size = 0;
             EXPECT_EQ(log.Methods().xFileSize(log.File(), &size), SQLITE_OK);
             EXPECT_EQ(size, 124);
         },
         head + held},
        {"read back",
         [&](LayerFile& log, LayerFile&) {
             char bytes[24] = {};
             EXPECT_EQ(log.Methods().xRead(log.File(), bytes, 24, 100), SQLITE_OK);
             EXPECT_EQ(std::string(bytes, 24), held);
         },
         head + held},
        {"synced", [](LayerFile& log, LayerFile&) { EXPECT_EQ(log.Methods().xSync(log.File(), SQLITE_SYNC_NORMAL), SQLITE_OK); },
         head + held},
        {"cut short", [](LayerFile& log, LayerFile&) { EXPECT_EQ(log.Methods().xTruncate(log.File(), 110), SQLITE_OK); },
         head + held.substr(0, 10)},
        {"written elsewhere", [](LayerFile& log, LayerFile&) { EXPECT_EQ(log.Write("H", 0), SQLITE_OK); },
         "H" + head.substr(1) + held},
        {"another write held after it",
         [](LayerFile& log, LayerFile&) { EXPECT_EQ(log.Write("second", 200), SQLITE_OK); },
         head + held + std::string(76, '\0') + "second"},
        {"carried on in one write",
         [](LayerFile& log, LayerFile&) { EXPECT_EQ(log.Write(std::string(4096, 'p'), 124), SQLITE_OK); },
         head + held + std::string(4096, 'p')},
        {"the database's size asked",
         [&](LayerFile&, LayerFile& database) {
             sqlite3_int64 size = 0;
             EXPECT_EQ(database.Methods().xFileSize(database.File(), &size), SQLITE_OK);
             EXPECT_EQ(fs::file_size(path + "-wal"), 124u) << "the log's held bytes are written";
         },
         head + held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* suffix : {"", "-wal"}) fs::remove(path + suffix);
        LayerFile database(path, false);
        ASSERT_EQ(database.Opened(), SQLITE_OK);
        LayerFile log(path + "-wal", true);
        ASSERT_EQ(log.Opened(), SQLITE_OK);
        ASSERT_EQ(log.Write(head, 0), SQLITE_OK);
        ASSERT_EQ(log.Write(held, 100), SQLITE_OK);
        c.then(log, database);
        EXPECT_EQ(log.Close(), SQLITE_OK);
        EXPECT_EQ(FileBytes(path + "-wal"), c.expected);
    }
}

TEST_F(JoinedLogWritesVfsTest, AJoinedWriteTheDiskRefusesFailsWholeAndSaysSo) {
    FullDiskVfs::Install();
    LayerFile database(path, false);
    LayerFile log(path + "-wal", true);
    ASSERT_EQ(log.Opened(), SQLITE_OK);
    ASSERT_EQ(log.Write(std::string(100, 'h'), 0), SQLITE_OK);
    FullDiskVfs::SetFull(true);
    EXPECT_EQ(log.Write(std::string(24, 'f'), 100), SQLITE_OK) << "held back";
    EXPECT_EQ(log.Write(std::string(4096, 'p'), 124), SQLITE_FULL);
    FullDiskVfs::SetFull(false);
    EXPECT_EQ(log.Close(), SQLITE_OK);
    EXPECT_EQ(FileBytes(path + "-wal"), std::string(100, 'h')) << "nothing of the frame";
}
