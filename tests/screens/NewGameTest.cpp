// Starting a new game from the screens: the old game's end does not follow
// the player into the new one, and a double tap starts one game only.
#include "ScreensTest.h"

#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/ui/RectTransform.h"

namespace {
constexpr const char* kNoMoreMoves = "GUI/InGameGUI/NoMoreMovesPopUp";
constexpr const char* kGameOverPopup = "GUI/InGameGUI/GameOverPopup";

int GamesStarted() { return PlayerPrefs::GetInt("playTimes", 0); }

struct Buttons {
    const char* name;
    std::vector<const char*> taps;   // the buttons a player presses, in order, a tap each
};
}  // namespace

class NewGameAfterTheLastMove : public ScreensTest, public ::testing::WithParamInterface<Buttons> {};

// The last move starts the end of the game, whose first step waits 0.8 s.
TEST_P(NewGameAfterTheLastMove, EndsThePendingEndOfTheOldGame) {
    LaunchIntoLastMove();
    PlayTheLastMove();
    ASSERT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::gameover);
    int games = GamesStarted(), interstitials = Interstitials();
    for (const char* button : GetParam().taps) Click(button);   // two frames a tap: well within 0.8 s
    ASSERT_EQ(GamesStarted(), games + 1);

    bool noMoreMoves = false, gameOver = false;
    for (int f = 0; f < 600; ++f) {
        Frames(1);
        noMoreMoves = noMoreMoves || IsActive(kNoMoreMoves);
        gameOver = gameOver || IsActive(kGameOverPopup);
    }
    EXPECT_FALSE(noMoreMoves);
    EXPECT_FALSE(gameOver);
    EXPECT_EQ(GameOverSoundsStarted(), 0);
    EXPECT_EQ(Interstitials(), interstitials);
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::game);
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 1) << "the new game is still the one to resume";
    EXPECT_EQ(ScoreHandler::instance->score, 0);
}

INSTANTIATE_TEST_SUITE_P(
    , NewGameAfterTheLastMove,
    ::testing::Values(Buttons{"StartOverThenReplay", {"GUI/InGameGUI/StartOverButton",
                                                      "GUI/InGameGUI/PausePopup/Panel/ReplayButton"}},
                      Buttons{"PauseMainMenuThenPlay", {"GUI/InGameGUI/PauseButton", "GUI/PauseGUI/Panel/MenuButton",
                                                        "GUI/MainMenuGUI/PlayButton"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct DoubleTap {
    const char* name;
    bool afterGameOver;
    std::vector<const char*> opening;   // the buttons pressed to reach the one tapped twice
    const char* button;
    int interstitials;                  // leaving a running game costs one advert, a finished one none
};
}  // namespace

class DoubleTapOnAStartButton : public ScreensTest, public ::testing::WithParamInterface<DoubleTap> {};

TEST_P(DoubleTapOnAStartButton, StartsOneGame) {
    const DoubleTap& c = GetParam();
    LaunchIntoLastMove();
    if (c.afterGameOver) {
        PlayTheLastMove();
        Frames(300);
    }
    for (const char* button : c.opening) {
        Click(button);
        Frames(20);   // the popup has faded in
    }
    ASSERT_TRUE(IsActive(c.button));
    Vector2 at = Object(c.button)->GetComponent<RectTransform>()->GetScreenCenter();
    int games = GamesStarted(), interstitials = Interstitials();
    Tap(at);
    Frames(6);   // the second tap comes 8 frames after the first, while the popup fades away
    Tap(at);
    Frames(60);
    EXPECT_EQ(GamesStarted(), games + 1);
    EXPECT_EQ(Interstitials() - interstitials, c.interstitials);
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::game);

    // Shown again, the button works again.
    for (const char* button : c.opening) {
        Click(button);
        Frames(20);
    }
    if (!c.afterGameOver) {
        Tap(at);
        Frames(30);
        EXPECT_EQ(GamesStarted(), games + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DoubleTapOnAStartButton,
    ::testing::Values(DoubleTap{"PlayAgain", true, {}, "GUI/InGameGUI/GameOverPopup/Panel/RestartButton", 0},
                      DoubleTap{"Replay", false, {"GUI/InGameGUI/StartOverButton"},
                                "GUI/InGameGUI/PausePopup/Panel/ReplayButton", 1}),
    [](const auto& info) { return std::string(info.param.name); });
