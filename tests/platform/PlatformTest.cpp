// The platform registry: which facilities are installed, and the services
// part of the state dump, listing in order what the game asked of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "runtime/core/Log.h"
#include "runtime/platform/CallRecord.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/platform/ScriptedDialogs.h"
#include "runtime/platform/ScriptedGameServices.h"

namespace fs = std::filesystem;

namespace {
// The start of a 300 x 200 PNG: signature, then the IHDR chunk.
std::vector<uint8_t> PngHeader() {
    // There is no picture data behind the header, which is enough because only the size is read
    // from it. The tests below expect 29 bytes and 300 x 200 back, so a change here has to be
    // carried over to them.
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
            0, 0, 0x01, 0x2c, 0, 0, 0, 0xc8, 8, 6, 0, 0, 0};
}

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetQuiet(true); Platform::InstallScripted(); }
    // The registry is shared by the whole process and one test installs the desktop facilities, so
    // the scripted ones are put back for whatever runs next.
    void TearDown() override { Platform::InstallScripted(); }
};
}

// The calls to the facilities are interleaved on purpose: each facility has its own list, and
// order is kept within a list but not between lists.
TEST_F(PlatformTest, ServicesListWhatTheGameAskedInOrder) {
    Platform::ads().RequestBanner("banner-unit", AdPosition::Bottom);
    Platform::gameServices().SignIn({});
    Platform::ads().HideBanner();
    Platform::urls().Open("https://store.example/app");
    Platform::gameServices().ReportScore(801, "board", {});
    Platform::dialogs().Show("Dear Friend!", "Review?", {{"Close", {}}, {"Yes", {}}}, {});
    // Answering adds nothing to the list; it fills in the "answer" of the entry made by Show.
    Platform::scriptedDialogs()->Answer(1);
    Platform::share().ShareTextWithImage("Download now on the appstore!", PngHeader(), "");
    Platform::gameServices().ShowLeaderboard("board");
    Platform::urls().Open("mailto:team@example.org");
    Platform::ads().ShowInterstitial();

    nlohmann::json services = Platform::ServicesAsJson();
    // Adverts are recorded by call name alone, without the unit or the position.
    EXPECT_EQ(services["ads"], nlohmann::json({"banner.request", "banner.hide", "interstitial.show"}));
    EXPECT_EQ(services["gameServices"], nlohmann::json::parse(R"([
        {"call": "signIn"},
        {"call": "reportScore", "score": 801, "board": "board"},
        {"call": "showLeaderboard", "board": "board"}])"));
    EXPECT_EQ(services["dialogs"], nlohmann::json::parse(R"([
        {"title": "Dear Friend!", "message": "Review?", "buttons": ["Close", "Yes"], "answer": 1}])"));
    EXPECT_EQ(services["share"], nlohmann::json::parse(R"([
        {"text": "Download now on the appstore!", "subject": "", "imageBytes": 29,
         "imageWidth": 300, "imageHeight": 200}])"));
    EXPECT_EQ(services["urls"], nlohmann::json({"https://store.example/app", "mailto:team@example.org"}));
}

TEST_F(PlatformTest, InstallingStartsFreshRecordsAndNothingAskedIsEmptyLists) {
    // Leaves one entry behind, so the empty list below can only come from the new install.
    Platform::urls().Open("https://example.org");
    Platform::InstallScripted();
    nlohmann::json services = Platform::ServicesAsJson();
    for (const char* facility : {"ads", "gameServices", "dialogs", "share", "urls"})
        EXPECT_EQ(services[facility], nlohmann::json::array()) << facility;
}

// A failed sign-in also ends an earlier successful one. The four answers are, in order, the report
// before signing in (false), the sign-in (true), the report after it (true) and the refused
// sign-in (false).
TEST_F(PlatformTest, ScriptedSignInSucceedsUnlessToldOtherwiseAndReportsNeedIt) {
    std::vector<bool> answers;
    auto note = [&](bool success) { answers.push_back(success); };
    Platform::gameServices().ReportScore(5, "board", note);
    Platform::gameServices().SignIn(note);
    EXPECT_TRUE(Platform::gameServices().IsSignedIn());
    Platform::gameServices().ReportScore(5, "board", note);
    Platform::scriptedGameServices()->SetSignInSucceeds(false);
    Platform::gameServices().SignIn(note);
    EXPECT_FALSE(Platform::gameServices().IsSignedIn());
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, false}));
}

TEST_F(PlatformTest, TheDesktopSavesEachSharedPictureAsANewFileInTheDataFolderAndShowsHouseAdverts) {
    // The process id keeps test runs at the same time out of each other's folders. The extra
    // "data" level gives the test a parent folder of its own to remove at the end.
    fs::path dataDir = fs::temp_directory_path() / ("platform_test_" + std::to_string(getpid())) / "data";
    // Drops earlier log lines, so that the HasLine checks below can only find lines from this
    // test.
    Debug::ClearRecent();
    Platform::InstallDesktop(dataDir.string());
    // The scripted accessors return null while another implementation is installed, so callers
    // must check them before use.
    EXPECT_EQ(Platform::scriptedAds(), nullptr);
    EXPECT_NE(HouseAds::Installed(), nullptr);
    EXPECT_EQ(Platform::scriptedGameServices(), nullptr) << "the local player's own game services";
    EXPECT_EQ(Platform::scriptedDialogs(), nullptr);

    fs::create_directories(dataDir);
    // Takes number 1, so the share has to move on to 2. The temporary stream closes at the end of
    // the statement, which puts all 16 characters on disk before the size is checked.
    std::ofstream(dataDir / "shared_screenshot_1.png") << "an earlier share";
    Platform::share().ShareTextWithImage("Download now!", PngHeader(), "Block puzzle");
    fs::path saved = dataDir / "shared_screenshot_2.png";
    EXPECT_EQ(fs::file_size(saved), PngHeader().size()) << "a new numbered file each time";
    EXPECT_EQ(fs::file_size(dataDir / "shared_screenshot_1.png"), 16u) << "never over an earlier one";
    EXPECT_TRUE(Debug::HasLine("Share: no clipboard here; the text is only in this log"));
    EXPECT_TRUE(Debug::HasLine("Share: picture saved to " + saved.string()));
    EXPECT_TRUE(Debug::HasLine("Share: subject \"Block puzzle\", text \"Download now!\""));

    // Shares by path this time: the record names the file, and the width is found from its
    // contents. Index 1 is the second share since the install.
    Platform::share().ShareTextWithImageFile("Again", saved.string(), "");
    nlohmann::json again = Platform::ServicesAsJson()["share"][1];
    EXPECT_EQ(again["imageFile"], saved.string());
    EXPECT_EQ(again["imageWidth"], 300);
    fs::remove_all(dataDir.parent_path());
}

// Thousands of games each ask for adverts: the record keeps a window, so a
// dump stays small, while the run's counts stay exact.
TEST(CallRecordWindow, KeepsTheLastRequestsAndCountsEveryOne) {
    CallRecord record;
    // More than three windows' worth, so the first entry has long been pushed out by the time the
    // loop ends.
    const size_t total = 3 * CallRecord::kWindow + 5;
    size_t firstDialog = 0, lastDialog = 0;
    for (size_t i = 0; i < total; ++i) {
        // Add returns a handle for Update. The first and last entries are dialogs, and those
        // between alternate, odd i being an interstitial and even i a banner.
        if (i == 0) firstDialog = record.Add(nlohmann::json{{"title", "first"}});
        else if (i + 1 == total) lastDialog = record.Add(nlohmann::json{{"title", "last"}});
        else record.Add(i % 2 ? "interstitial.show" : "banner.show");
    }
    EXPECT_EQ(record.Count(), total);
    // Two less than the total, for the two dialogs. The sum holds although most of the counted
    // entries are no longer kept.
    EXPECT_EQ(record.CountOf("interstitial.show") + record.CountOf("banner.show"), total - 2);
    auto kept = record.AsJson();
    ASSERT_EQ(kept.size(), CallRecord::kWindow);
    // An old handle must not reach the entry that has since taken its place; the comparison of the
    // front entry below would show it.
    record.Update(firstDialog, "answer", 0);   // long gone: nothing to change
    record.Update(lastDialog, "answer", 1);
    EXPECT_EQ(record.AsJson().back(), (nlohmann::json{{"title", "last"}, {"answer", 1}}));
    EXPECT_EQ(record.AsJson().front(), kept.front());
}
