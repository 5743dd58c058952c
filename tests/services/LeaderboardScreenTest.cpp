// The desktop game services in the real game: the local player's scores kept
// with the frame, and the leaderboard screen over the game.
#include "../screens/ScreensTest.h"

#include <filesystem>

#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/DesktopGameServices.h"
#include "runtime/platform/LeaderboardScreen.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kBoard = "blockpuzzle-best-scores";
constexpr int64_t kNoonOfChristmasEve2025 = 1766577600;   // a date in every time zone within 11 hours

// Looks up a path below the LeaderboardScreen object, so the screen must be open: the outer Find
// is dereferenced unchecked. A missing child gives "(none)", which makes the comparison in the
// test fail with a readable text.
std::string TextAt(const std::string& path) {
    Transform* t = GameObject::Find("LeaderboardScreen")->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Text>()->text : "(none)";
}

// Builds one string per visible row in the order rank, name, score, date, such as "1 bo 1100
// 2026-01-04". Inactive rows are skipped, so the size of the result is the number of scores a
// player would see.
std::vector<std::string> ShownRows() {
    std::vector<std::string> rows;
    for (Transform* row : GameObject::Find("LeaderboardScreen/Panel/Rows")->transform()->Children()) {
        if (!row->gameObject()->activeSelf()) continue;
        std::string line;
        for (const char* cell : {"Rank", "Name", "Score", "Date"})
            line += (line.empty() ? "" : " ") + row->Find(cell)->gameObject()->GetComponent<Text>()->text;
        rows.push_back(line);
    }
    return rows;
}

Vector2 CentreOf(const std::string& path) {
    return GameObject::Find(path)->GetComponent<RectTransform>()->GetScreenCenter();
}

class DesktopLeaderboard : public ScreensTest {
protected:
    // mkdtemp overwrites the XXXXXX in place, so the pattern has to be a writable array and not a
    // string literal. Each test thus gets its own empty data directory.
    void SetUp() override {
        ScreensTest::SetUp();
        char pattern[] = "/tmp/leaderboard-test-XXXXXX";
        dir = mkdtemp(pattern);
        Platform::InstallDesktop(dir.string());
        // Set before the tests call Launch, so the game finds the tutorial completed from its
        // first frame.
        PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    }
    // The game goes first and the directory last, so whatever the base fixture's teardown still
    // does with the files finds them in place.
    void TearDown() override {
        ScreensTest::TearDown();
        fs::remove_all(dir);
    }
    static std::string Player() { return DesktopGameServices::LocalUserName(); }
    // An ASSERT in a helper only leaves the helper: the calling test goes on even when no screen
    // has opened.
    void OpenFromTheMainMenu() {
        Object("GUI/MainMenuGUI")->SetActive(true);
        Click("GUI/MainMenuGUI/Row/LeaderboardButton");
        ASSERT_NE(LeaderboardScreen::Current(), nullptr);
    }

    fs::path dir;
};
}  // namespace

TEST_F(DesktopLeaderboard, TheLocalPlayerSignsInAtOnceAndANewBestIsKeptWithTheFrame) {
    Launch();
    Frames(1);
    EXPECT_TRUE(Debug::HasLine("Game services: signed in as " + Player()));
    ScoreHandler::instance->score = 420;
    TavrinGameManager::instance->StartCoroutine(TavrinGameManager::instance->GameOver(0));
    // The coroutine needs frames to advance. Nothing is kept at the moment StartCoroutine returns.
    Frames(300);
    std::vector<ScoreRecord> kept = PlayerPrefs::Scores();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].board, kBoard);
    EXPECT_EQ(kept[0].player, Player());
    EXPECT_EQ(kept[0].score, 420);
    EXPECT_EQ(PlayerPrefs::GetInt("scoreBest"), 420);

    OpenFromTheMainMenu();   // posts the best again: no second row
    EXPECT_EQ(PlayerPrefs::Scores().size(), 1u);
}

TEST_F(DesktopLeaderboard, TheScreenShowsTheTenBestWithDatesAndTheRank) {
    // Scores run from 0 to 1100, a day apart, with "bo" on the odd turns. The ten best are i = 11
    // down to i = 2: i = 11 is bo's 1100 on 24 December plus 11 days, 4 January, and i = 2 is the
    // player's 200 on 26 December.
    for (int i = 0; i < 12; ++i)
        PlayerPrefs::AddScore({kBoard, i % 2 ? "bo" : Player(), 100 * i, kNoonOfChristmasEve2025 + 86400 * i});
    // Higher than every score above, so it would take the first row if the boards were mixed.
    PlayerPrefs::AddScore({"another-board", "cy", 99999, kNoonOfChristmasEve2025});
    Launch();
    Frames(1);
    PlayerPrefs::SetInt("scoreBest", 1000);   // already on the board
    OpenFromTheMainMenu();
    std::vector<std::string> rows = ShownRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "1 bo 1100 2026-01-04");
    EXPECT_EQ(rows[1], "2 " + Player() + " 1000 2026-01-03");
    EXPECT_EQ(rows[9], "10 " + Player() + " 200 2025-12-26");
    // Only bo's 1100 beats the player's best of 1000, hence rank 2.
    EXPECT_EQ(TextAt("Panel/PlayerRank"), "YOUR RANK: #2");
    EXPECT_FALSE(LeaderboardScreen::Current()->emptyText->gameObject()->activeSelf());
}

TEST_F(DesktopLeaderboard, TouchesStayOnTheScreenUntilItsCloseButtonIsPressed) {
    Launch();
    Frames(1);
    OpenFromTheMainMenu();
    EXPECT_EQ(ShownRows().size(), 1u) << "the best of a new player, 0";
    // Read while the menu is active and used twice: once with the screen on top, and again after
    // the screen has closed, to show that the same point then works.
    Vector2 play = CentreOf("GUI/MainMenuGUI/PlayButton");
    Tap(play);
    EXPECT_TRUE(IsActive("GUI/MainMenuGUI")) << "the menu under the screen got no click";
    SceneManager::LoadScene("Game");
    Frames(2);
    ASSERT_NE(LeaderboardScreen::Current(), nullptr) << "a platform screen outlives a scene load";

    Tap(CentreOf("LeaderboardScreen/Panel/CloseButton"));
    Frames(1);
    EXPECT_EQ(LeaderboardScreen::Current(), nullptr);
    EXPECT_EQ(GameObject::Find("LeaderboardScreen"), nullptr);
    // The scene was loaded again in between, so the menu is activated explicitly before its play
    // button is tapped.
    Object("GUI/MainMenuGUI")->SetActive(true);
    Tap(play);
    EXPECT_FALSE(IsActive("GUI/MainMenuGUI")) << "touches reach the game again";
}

TEST_F(DesktopLeaderboard, EscapeClosesTheScreen) {
    Launch();
    Frames(1);
    OpenFromTheMainMenu();
    Input::QueueKey("escape");
    Frames(2);
    EXPECT_EQ(LeaderboardScreen::Current(), nullptr);
    // The capture has to end together with the screen. If it stayed on, the game would go on
    // getting no touches with nothing left to close.
    EXPECT_FALSE(Input::IsCaptured());
}
