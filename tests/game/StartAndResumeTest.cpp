// Starting the game: a fresh start saves the new game at once, a later start
// brings the saved game back.
#include "GameTest.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/SpriteRenderer.h"
#include "screens/InGameGUI.h"

namespace {
// Writes the hand in the saved form: a name or "null" for each slot, with a comma after the last
// one too, so it can be compared with the stored text directly.
std::string HandText() {
    std::string text;
    for (auto& point : TetrimoSpawner::instance->tetrimoSpawnPoints)
        text += (point->assignedTetrimo ? point->assignedTetrimo->name() : std::string("null")) + ",";
    return text;
}

// Compares x and y within a small tolerance for rounding and leaves z out, so a piece drawn at
// another depth still counts as standing in its place.
bool StandsAtItsSpawnPoint(Tetrimo* piece) {
    Vector3 d = piece->transform()->position() - piece->originalSpawnPos;
    return std::abs(d.x) < 1e-5f && std::abs(d.y) < 1e-5f;
}
}  // namespace

using StartAndResume = GameTest;

// The hand is not known beforehand, so the stored text is compared with the pieces in the slots.
// The default of -1 for the score shows that a 0 was really written and not just assumed for a
// missing key.
TEST_F(StartAndResume, AFreshStartSavesTheEmptyBoardTheNewHandAndScoreZero) {
    Launch();
    Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NUMBEROFGAMES"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("LAST_GRID_STATE"), EmptyBoardText());
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_SCORE", -1), 0);
    ASSERT_NE(PieceAt(0), nullptr);
    ASSERT_NE(PieceAt(1), nullptr);
    ASSERT_NE(PieceAt(2), nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("LAST_SPAWNER_STATE"), HandText());
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::game);
}

TEST_F(StartAndResume, ASecondStartShowsTheSameHandWithoutTheDealAnimation) {
    Launch();
    Frames(60);
    std::string hand = HandText();
    Relaunch();
    // A single frame is run on purpose: a piece that slid in would still be away from its place
    // after it, while a restored one already stands there.
    Frames(1);
    EXPECT_EQ(HandText(), hand);
    for (int i = 0; i < 3; ++i) {
        Tetrimo* piece = PieceAt(i);
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(StandsAtItsSpawnPoint(piece)) << "piece " << i << " slides in";
        // A waiting piece is shown at its own scale times the spawner's factor. A restored piece
        // must have this size at once, not grow into it.
        float spawnScale = piece->originalScale.x * TetrimoSpawner::instance->scaleFactorOnSpawnPoint;
        EXPECT_FLOAT_EQ(piece->transform()->localScale.x, spawnScale);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("NUMBEROFGAMES"), 2);
}

// The empty middle slot must stay empty: a new hand is dealt when no piece is left, and here two
// remain. Both start counters read 1, so restoring a game counts as a start like any other.
TEST_F(StartAndResume, APendingSavedGameComesBackWithItsScoreShownAtOnce) {
    SaveGame(BoardText({{2, 3}, {7, 7}}, "Square x2"), "Horizontal x3,null,Square x2,", 42);
    Launch();
    Frames(1);
    EXPECT_TRUE(CellAt(2, 3)->isFilled);
    EXPECT_EQ(CellAt(7, 7)->tetrimoPieceThatFillsMeName, "Square x2");
    EXPECT_FALSE(CellAt(0, 0)->isFilled);
    EXPECT_EQ(PieceAt(0)->name(), "Horizontal x3");
    EXPECT_EQ(PieceAt(1), nullptr);
    EXPECT_EQ(PieceAt(2)->name(), "Square x2");
    EXPECT_EQ(ScoreHandler::instance->score, 42);
    // After one frame the shown number is already 42, so a restored score does not count up from
    // zero on the screen.
    EXPECT_FLOAT_EQ(InGameGUI::instance->scoreText->scoreToShow, 42.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NUMBEROFGAMES"), 1);
}

TEST_F(StartAndResume, ARestoredPositionWithoutAMoveIsDimmedAndEndsTheGame) {
    // Only 3 x 3 squares in hand, and no room for one anywhere on the checkerboard.
    SaveGame(BoardText(Checkerboard(), "Square x1"), "Square x3,Square x3,Square x3,", 5);
    Launch();
    Frames(120);
    // A piece that fits nowhere is dimmed to half opacity, checked here on one of its blocks.
    EXPECT_FLOAT_EQ(PieceAt(0)->tetrimoPieces[0]->spriteRenderer()->color.a, 0.5f);
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::gameover);
    EXPECT_TRUE(Debug::HasLine("GAME OVER"));
    // The end of the game clears the resume flag, so the next start does not bring back a position
    // that is already lost.
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 0);
}

// The hand is valid, so the unknown name on the board alone causes the reload. The message must
// appear exactly once: a reload that met the same save again would repeat it. The stored score of
// 0 in place of 9 shows that the bad save was replaced.
TEST_F(StartAndResume, ASavedCellNamingAMissingTemplateReloadsOnceIntoAFreshGame) {
    SaveGame(BoardText({{0, 0}}, "No Such Piece"), "Square x1,Square x1,Square x1,", 9);
    Launch();
    Frames(3);
    EXPECT_EQ(Debug::CountLine("ERROR IN THE SAVED CONFIGURATION, RELOADING"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("LAST_GRID_STATE"), EmptyBoardText());
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_SCORE", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 1);
    EXPECT_EQ(ScoreHandler::instance->score, 0);
    EXPECT_FALSE(CellAt(0, 0)->isFilled);
}
