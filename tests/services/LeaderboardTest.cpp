// The leaderboard link: one per run, signed in once, the leaderboard button's
// report of the stored best.
#include "../screens/ScreensTest.h"

#include "runtime/core/GameObject.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedGameServices.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "services/Leaderboard.h"

namespace {
// Each match adds 1 through the bool. An entry without a "call" field reads as "" and so matches
// none of the names asked for here.
int Calls(const std::string& call) {
    int n = 0;
    for (auto& c : Platform::gameServices().CallsAsJson()) n += c.value("call", "") == call;
    return n;
}

// Walks the whole world, so a second Leaderboard brought in by a scene load is counted even when
// the instance pointer does not refer to it.
int LeaderboardComponents() {
    int n = 0;
    World::ForEachObject([&](GameObject* go) { n += go->GetComponent<Leaderboard>() != nullptr; });
    return n;
}
}  // namespace

using LeaderboardLink = ScreensTest;

TEST_F(LeaderboardLink, AReloadKeepsTheFirstLeaderboardAndDoesNotSignInAgain) {
    Launch();
    Frames(1);
    // Kept as a plain pointer across both reloads. Comparing it with the instance afterwards shows
    // that the first object survived, where a non-null check would also accept a replacement.
    Leaderboard* first = Leaderboard::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isLogged);
    EXPECT_EQ(first->leaderboardIdToUse, "blockpuzzle-best-scores");
    for (int reload = 0; reload < 2; ++reload) {
        SceneManager::LoadScene("Game");
        Frames(2);
    }
    EXPECT_EQ(Leaderboard::instance.get(), first);
    EXPECT_EQ(LeaderboardComponents(), 1);
    EXPECT_EQ(Calls("signIn"), 1);
}

TEST_F(LeaderboardLink, AFailedSignInIsOnlyRememberedAndReportsStillGoOut) {
    // The script must be set before Launch, because the sign-in happens during start-up.
    Platform::scriptedGameServices()->SetSignInSucceeds(false);
    Launch();
    Frames(1);
    EXPECT_FALSE(Leaderboard::instance->isLogged);
    Leaderboard::instance->reportScore(12);
    EXPECT_EQ(Calls("reportScore"), 1);
}

TEST_F(LeaderboardLink, TheButtonReportsTheStoredBestThenShowsTheBoard) {
    Launch();
    Frames(1);
    Object("GUI/MainMenuGUI")->SetActive(true);
    Click("GUI/MainMenuGUI/Row/LeaderboardButton");
    auto calls = Platform::gameServices().CallsAsJson();
    // The sign-in from start-up is calls[0], so the button accounts for exactly two calls: the
    // report at index 1, then the display at index 2.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1], nlohmann::json({{"call", "reportScore"}, {"score", 0}, {"board", "blockpuzzle-best-scores"}}))
        << "a new player's best is 0";
    EXPECT_EQ(calls[2], nlohmann::json({{"call", "showLeaderboard"}, {"board", "blockpuzzle-best-scores"}}));
    EXPECT_TRUE(Debug::HasLine("Displaying Leaderboard"));
}
