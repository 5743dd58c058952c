// Files read whole (scenes, templates, sprite settings): the bytes of every
// kind of file the assets folder may hold, and which of them count as a
// regular file, as the file system's own look-up says.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/core/Fatal.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/WholeFile.h"

namespace fs = std::filesystem;

namespace {
// Runs WholeFile's two readers, Read and ReadRegular, on real files in a scratch folder under the
// system's temporary directory. Read answers with a bool, while ReadRegular also tells a path that
// is no regular file from a regular one it may not open. The fixture makes the folder before a
// test and removes it afterwards, and the process id in its name keeps test processes that run
// side by side apart. The last test takes a missing file, a folder and a good file through
// SceneLoader::ReadFile instead.
class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("blockpuzzle_whole_file_" + std::to_string(::getpid()));
        // Leftovers of an aborted run with the same process id would make the symlink and mkfifo
        // calls fail, since those refuse a name that exists.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string Write(const std::string& name, const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(root / name, std::ios::binary) << bytes;
        return (root / name).string();
    }
    fs::path root;
};

std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    // The i / 7 term stops the bytes from repeating every 256, so a block that is dropped or read
    // twice shows up. Byte 0 is 0, for example, but byte 4096 is 585 & 0xff = 73.
    for (size_t i = 0; i < size; ++i) bytes[i] = char((i * 131 + i / 7) & 0xff);
    return bytes;
}
}  // namespace

TEST_F(WholeFileTest, ARegularFileIsReadToItsLastByteWhateverItsSize) {
    for (size_t size : {size_t(0), size_t(1), size_t(44), size_t(4095), size_t(4096), size_t(250279), size_t(1 << 20)}) {
        const std::string expected = Pattern(size);
        const std::string file = Write("size" + std::string("-") + std::to_string(size), expected);
        // Old text in the string shows whether a reader replaces it; for the empty file it must be
        // cleared.
        std::string bytes = "left over";
        ASSERT_TRUE(WholeFile::Read(file, bytes)) << size;
        EXPECT_EQ(bytes, expected) << size;
        bytes = "left over";
        EXPECT_EQ(WholeFile::ReadRegular(file, bytes), WholeFile::Found::Read) << size;
        EXPECT_EQ(bytes, expected) << size;
    }
}

TEST_F(WholeFileTest, OnlyWhatTheFileSystemCallsARegularFileIsReadAsOne) {
    const std::string target = Write("target.json", R"({"pixelsPerUnit": 20})");
    fs::create_symlink(target, root / "link.json");
    fs::create_symlink(root / "gone.json", root / "dangling.json");
    fs::create_directories(root / "folder.json");
    ASSERT_EQ(::mkfifo((root / "pipe.json").c_str(), 0600), 0);
    struct Case {
        const char* name;
        bool regular;
    } cases[] = {{"target.json", true},   {"link.json", true},  {"dangling.json", false},
                 {"missing.json", false}, {"folder.json", false}, {"pipe.json", false}};
    for (const Case& c : cases) {
        const std::string path = (root / c.name).string();
        // Checks the table against the file system first. The look-up follows links, so link.json
        // counts as regular and dangling.json does not.
        ASSERT_EQ(fs::is_regular_file(path), c.regular) << c.name;
        std::string bytes = "left over";
        // A pipe with no writer must not hold the reader up.
        const WholeFile::Found found = WholeFile::ReadRegular(path, bytes);
        EXPECT_EQ(found, c.regular ? WholeFile::Found::Read : WholeFile::Found::NotARegularFile) << c.name;
        EXPECT_EQ(bytes, c.regular ? R"({"pixelsPerUnit": 20})" : "") << c.name;
    }
}

TEST_F(WholeFileTest, AFileThatCannotBeOpenedIsToldApartFromOneThatIsNotThere) {
    std::string bytes;
    EXPECT_FALSE(WholeFile::Read((root / "missing.json").string(), bytes));
    fs::create_directories(root / "folder");
    // Opening succeeds here and no bytes come, so a true from Read does not prove that the path is
    // a file.
    EXPECT_TRUE(WholeFile::Read((root / "folder").string(), bytes)) << "a folder opens, as a stream opens it";
    EXPECT_EQ(bytes, "");
}

TEST_F(WholeFileTest, ARegularFileThatMayNotBeReadIsUnreadable) {
    std::string bytes;
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not stop the superuser";
    const std::string locked = Write("locked.json", "{}");
    fs::permissions(locked, fs::perms::none);
    EXPECT_FALSE(WholeFile::Read(locked, bytes));
    // Looking up a file's kind needs no read permission on the file itself, so the answer is
    // Unreadable and not NotARegularFile.
    EXPECT_EQ(WholeFile::ReadRegular(locked, bytes), WholeFile::Found::Unreadable);
}

// The scene loader's messages for files that are not there, or not files.
TEST_F(WholeFileTest, ASceneThatIsNoFileIsReportedAsBefore) {
    const std::string missing = (root / "missing.json").string();
    try {
        SceneLoader::ReadFile(missing);
        ADD_FAILURE() << "a missing file was read";
    } catch (const SceneFileError& e) {
        EXPECT_EQ(std::string(e.what()), missing + ": cannot open the file");
    }
    fs::create_directories(root / "folder.json");
    try {
        SceneLoader::ReadFile((root / "folder.json").string());
        ADD_FAILURE() << "a folder was read as a scene";
    } catch (const SceneFileError& e) {
        // rfind with position 0 matches at the start alone, so the parser's own words after the
        // bracket are left open.
        EXPECT_EQ(std::string(e.what()).rfind((root / "folder.json").string() + ": not valid JSON (", 0), 0u) << e.what();
    }
    const std::string scene = Write("scene.json", R"({"objects": [{"name": "A"}]})");
    EXPECT_EQ(SceneLoader::ReadFile(scene)["objects"][0]["name"], "A");
}
