// The restart buttons: on the pause screen during play, on the game-over
// popup after the end of a game.
#include "ScreensTest.h"

#include "board/Grid.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
struct RestartCase {
    const char* name;
    // Picks both the way to the button and which of the two restart buttons is pressed.
    bool afterGameOver;
    bool interstitial;   // leaving a running game costs an advert
};
}  // namespace

class RestartButtons : public ScreensTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartButtons, StartAFreshGameAndAllowTheContinueAgain) {
    const RestartCase& c = GetParam();
    PlayerPrefs::SetInt("adsVideoWatchedTimes", 1);   // the continue of this run is used up
    LaunchIntoLastMove();
    // Guards the check for 0 after the click: had the launch not taken up the stored 1, that check
    // would pass without the restart resetting anything.
    ASSERT_EQ(Grid::instance->adsVideoWatchedTimes, 1);
    if (c.afterGameOver) {
        PlayTheLastMove();
        Frames(300);
        ASSERT_TRUE(IsActive("GUI/InGameGUI/GameOverPopup"));
    } else {
        Click("GUI/InGameGUI/PauseButton");
    }
    // The end of a game may already have shown an interstitial of its own, so only the difference
    // across the click is compared.
    int interstitials = Interstitials();
    // Drops the lines logged so far, so that the dashes looked for below can only come from the
    // restart.
    Debug::ClearRecent();
    Click(c.afterGameOver ? "GUI/InGameGUI/GameOverPopup/Panel/RestartButton" : "GUI/PauseGUI/Panel/RestartButton");
    Frames(30);

    EXPECT_EQ(Interstitials() - interstitials, c.interstitial ? 1 : 0);
    EXPECT_EQ(Debug::HasLine("----------------"), c.interstitial);
    EXPECT_EQ(Grid::instance->adsVideoWatchedTimes, 0);
    // The fallback of -1 tells a stored 0 from a missing key, so the restart must really have
    // written the reset count.
    EXPECT_EQ(PlayerPrefs::GetInt("adsVideoWatchedTimes", -1), 0);
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::game);
    EXPECT_EQ(ScoreHandler::instance->score, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_SCORE"), 0) << "the fresh game is saved";
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 1);
    EXPECT_FALSE(IsActive("GUI/InGameGUI/GameOverPopup"));
    EXPECT_FALSE(IsActive("GUI/PauseGUI"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(, RestartButtons,
                         ::testing::Values(RestartCase{"DuringPlay", false, true},
                                           RestartCase{"AfterGameOver", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
