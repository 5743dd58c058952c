// A restored game that could not be played as saved goes on as a move would
// leave it: a used-up hand is dealt anew, a position with no move ends.
#include "ScreensTest.h"

#include "board/GridPiece.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "pieces/Tetrimo.h"
#include "runtime/prefs/PlayerPrefs.h"

using RestoredGame = ScreensTest;

TEST_F(RestoredGame, WithAUsedUpHandIsDealtANewOneAndSavesIt) {
    SaveGame(BoardText({{0, 0}, {5, 5}}, "Square x1"), "null,null,null,", 12);
    Launch();
    Frames(90);   // the deal slides in
    for (int point = 0; point < 3; ++point) EXPECT_NE(PieceAt(point), nullptr) << "spawn point " << point;
    EXPECT_TRUE(CellAt(0, 0)->isFilled);
    EXPECT_TRUE(CellAt(5, 5)->isFilled);
    EXPECT_EQ(ScoreHandler::instance->score, 12);
    std::string hand = PlayerPrefs::GetString("LAST_SPAWNER_STATE");
    EXPECT_NE(hand, "null,null,null,");
    EXPECT_EQ(hand, PieceAt(0)->name() + "," + PieceAt(1)->name() + "," + PieceAt(2)->name() + ",");
    EXPECT_TRUE(Debug::HasLine("GAME CAN CONTINUE")) << "the new hand is checked after its slide-in";
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::game);
}

TEST_F(RestoredGame, WithNoMoveLeftEndsAsAMoveWithoutOneWould) {
    SaveGame(BoardText(Checkerboard(), "Square x1"), "Square x3,Square x3,Square x3,", 30);
    Launch();
    int gameOverSounds = 0;
    for (int f = 0; f < 400; ++f) {
        Frames(1);
        gameOverSounds = GameOverSoundsStarted();
    }
    EXPECT_TRUE(Debug::HasLine("GAME OVER"));
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::gameover);
    EXPECT_TRUE(IsActive("GUI/InGameGUI/GameOverPopup"));
    EXPECT_EQ(gameOverSounds, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 0) << "the next start plays a fresh game";
    EXPECT_EQ(ScoreHandler::instance->score, 30);
}
