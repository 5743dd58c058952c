// Scores and counters that reach the largest int stay there: a wrapped score
// would read back negative and the next start would throw the game away.
#include "GameTest.h"

#include <climits>

#include "score/ScoreHandler.h"
#include "runtime/prefs/PlayerPrefs.h"

using CountersAtTheLimit = GameTest;

TEST_F(CountersAtTheLimit, ScoresAndPlayCountersHoldAtTheLargestIntAndTheSavedGameSurvivesARestart) {
    PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    PlayerPrefs::SetInt("playTimes", INT_MAX);
    PlayerPrefs::SetInt("NUMBEROFGAMES", INT_MAX);
    PlayerPrefs::SetInt("LIFETIMESCORE", INT_MAX - 2);
    PlayerPrefs::SetInt("HIGHSCORE", INT_MAX - 1);
    SaveGame(EmptyBoardText(), "Square x2,Horizontal x3,Square x1,", INT_MAX - 3);
    Launch();
    Frames(1);
    ASSERT_EQ(ScoreHandler::instance->score, INT_MAX - 3);

    DragPieceToCell(0, 3, 3);   // four blocks: four points past the saved score
    EXPECT_EQ(ScoreHandler::instance->score, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_SCORE"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("LIFETIMESCORE"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("NUMBEROFGAMES"), INT_MAX);

    ScoreHandler::instance->removeSpecialPoints(INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("SPECIALPOINTS"), INT_MAX) << "taking away a negative amount adds, up to the limit";
    ScoreHandler::instance->removeSpecialPoints(INT_MAX);
    ScoreHandler::instance->removeSpecialPoints(INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("SPECIALPOINTS"), INT_MIN + 1);

    Relaunch();
    Frames(1);
    EXPECT_FALSE(Debug::HasLine("ERROR IN THE SAVED CONFIGURATION, RELOADING"));
    EXPECT_EQ(ScoreHandler::instance->score, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetString("LAST_GRID_STATE"), BoardText({{3, 3}, {3, 4}, {4, 3}, {4, 4}}, "Square x2"));
}
