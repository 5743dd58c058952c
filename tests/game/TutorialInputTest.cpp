// What input allows while the tutorial runs (the tutorial itself is driven by
// hand here: its flag and its step's spawn point are set directly).
#include "GameTest.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"

class TutorialInput : public GameTest {
protected:
    // The game is launched and run for a frame first, since the tutorial manager it changes comes
    // with the scene. The restored game has an empty board and 3 points, and the stored board text
    // is kept so a test can tell whether a later move saved anything.
    void LaunchInTutorialStep(const std::string& hand, int clickablePoint) {
        SaveGame(EmptyBoardText(), hand, 3);
        Launch();
        Frames(1);
        TutorialManager::instance->isShowingTutorial = true;
        TutorialManager::instance->currentShownTutorialStep.clickableSpawnPoint = SpawnPoint(clickablePoint);
        savedBoard = PlayerPrefs::GetString("LAST_GRID_STATE");
    }
    std::string savedBoard;
};

// The step allows slot 1 and the drag starts at slot 0. The piece stays in the hand, the target
// cell stays free and the score keeps its restored 3.
TEST_F(TutorialInput, APieceOfAnotherSpawnPointIsNotPickedUp) {
    LaunchInTutorialStep("Square x1,Square x1,Square x1,", 1);
    DragPieceToCell(0, 2, 2);
    EXPECT_NE(PieceAt(0), nullptr);
    EXPECT_FALSE(CellAt(2, 2)->isFilled);
    EXPECT_EQ(ScoreHandler::instance->score, 3);
}

// The cell does fill, so the move itself goes through. Its usual results are what must be missing:
// the same drop outside the tutorial would score a point, save the board and deal a new hand.
TEST_F(TutorialInput, ADropOfTheLastPieceScoresNothingSavesNothingAndDealsNothing) {
    LaunchInTutorialStep("null,Square x1,null,", 1);
    DragPieceToCell(1, 2, 2);
    EXPECT_TRUE(CellAt(2, 2)->isFilled);
    EXPECT_EQ(ScoreHandler::instance->score, 3) << "no placement points in the tutorial";
    EXPECT_EQ(PlayerPrefs::GetString("LAST_GRID_STATE"), savedBoard) << "nothing saved";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PieceAt(i), nullptr) << "no new hand";
    // The hand is empty and none follows, yet having no piece to place must not be taken for a
    // lost game.
    EXPECT_TRUE(Debug::HasLine("GAME CAN CONTINUE"));
    EXPECT_FALSE(Debug::HasLine("GAME OVER"));
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::game);
}
