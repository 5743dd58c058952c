// A move: press a waiting piece, drag it, lift the finger over the board.
#include "GameTest.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
// Gives {row, column} pairs, the form BoardText takes. RowExcept(0, 7) returns (0,0) to (0,6):
// seven filled cells and a single gap in a row of eight.
std::vector<std::pair<int, int>> RowExcept(int row, int skippedColumn) {
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < 8; ++c)
        if (c != skippedColumn) cells.push_back({row, c});
    return cells;
}

// Adds the fill flags as 0 or 1 over the whole board. It reads Grid::instance, so a scene must
// have been launched first. Beside the checks of single cells, it catches a drop that fills a cell
// it should not.
int FilledCells() {
    int n = 0;
    for (auto& cell : Grid::instance->gridPieces) n += cell->isFilled;
    return n;
}
}  // namespace

using Move = GameTest;

// The cell given to DragPieceToCell is where the lowest row and column of the piece land: a Square
// x2 dropped on (3,3) covers rows 3 and 4 of columns 3 and 4. Four blocks raise the score from 0
// to 4.
TEST_F(Move, ADropOntoFreeCellsScoresOnePointPerBlockAndFillsThoseCells) {
    SaveGame(EmptyBoardText(), "Square x2,Horizontal x3,Square x1,", 0);
    Launch();
    Frames(1);
    DragPieceToCell(0, 3, 3);
    EXPECT_EQ(PieceAt(0), nullptr) << "a placed piece is destroyed";
    EXPECT_EQ(ScoreHandler::instance->score, 4);
    for (auto [r, c] : std::vector<std::pair<int, int>>{{3, 3}, {3, 4}, {4, 3}, {4, 4}}) {
        EXPECT_TRUE(CellAt(r, c)->isFilled) << r << "," << c;
        EXPECT_EQ(CellAt(r, c)->tetrimoPieceThatFillsMeName, "Square x2");
    }
    EXPECT_EQ(FilledCells(), 4);
    EXPECT_TRUE(Debug::HasLine("GAME CAN CONTINUE"));
    EXPECT_EQ(PlayerPrefs::GetString("LAST_GRID_STATE"),
              BoardText({{3, 3}, {3, 4}, {4, 3}, {4, 4}}, "Square x2"));
    // The used slot is written as "null" and the other two keep their places, so a position in
    // this text is also a slot number.
    EXPECT_EQ(PlayerPrefs::GetString("LAST_SPAWNER_STATE"), "null,Horizontal x3,Square x1,");
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_SCORE"), 4);
}

// The filled cell (4,4) lies under just one of the four blocks the square would cover from (3,3).
// One blocked cell must refuse the whole drop, so the count stays at 1 and the score at the saved
// 7.
TEST_F(Move, ADropOverAFilledCellIsRefusedAndThePieceGlidesBack) {
    SaveGame(BoardText({{4, 4}}, "Square x1"), "Square x2,Square x1,Square x1,", 7);
    Launch();
    Frames(1);
    DragPieceToCell(0, 3, 3);
    Tetrimo* piece = PieceAt(0);
    ASSERT_NE(piece, nullptr) << "a refused piece stays in the hand";
    EXPECT_EQ(ScoreHandler::instance->score, 7);
    EXPECT_EQ(FilledCells(), 1);
    // The glide back takes time, so the position is compared after these frames, while the score
    // and the board are checked straight after the drop.
    Frames(20);
    Vector3 d = piece->transform()->position() - piece->originalSpawnPos;
    EXPECT_NEAR(d.x, 0, 1e-4);
    EXPECT_NEAR(d.y, 0, 1e-4);
    EXPECT_FALSE(piece->isBeingDragged);
}

// One block completes the row: 1 point for the block and 10 for the line make 11. The saved board
// must be the empty one, which shows that the save holds the board after the row was cleared, not
// the full row.
TEST_F(Move, FillingTheLastGapOfARowScoresTheBlockAndTheLineAndEmptiesTheRow) {
    SaveGame(BoardText(RowExcept(0, 7), "Horizontal x2"), "Square x1,Square x3,Square x3,", 0);
    Launch();
    Frames(1);
    DragPieceToCell(0, 0, 7);
    EXPECT_EQ(ScoreHandler::instance->score, 11);
    EXPECT_TRUE(Debug::HasLine("消除了1行"));
    for (int c = 0; c < 8; ++c) EXPECT_FALSE(CellAt(0, c)->isFilled) << "column " << c;
    EXPECT_EQ(PlayerPrefs::GetString("LAST_GRID_STATE"), EmptyBoardText());
}

// The hand holds a single piece in slot 1, so placing it leaves nothing to play and a new deal
// must follow within the same move.
TEST_F(Move, UsingTheLastPieceDealsANewHandAndSavesIt) {
    SaveGame(EmptyBoardText(), "null,Square x1,null,", 0);
    Launch();
    Frames(1);
    DragPieceToCell(1, 5, 5);
    for (int i = 0; i < 3; ++i) EXPECT_NE(PieceAt(i), nullptr) << "slot " << i;
    // The new pieces are not known beforehand, so the expected text is built from the names in the
    // slots, with a comma after each one as in the saved form.
    std::string hand;
    for (int i = 0; i < 3; ++i) hand += PieceAt(i)->name() + ",";
    EXPECT_EQ(PlayerPrefs::GetString("LAST_SPAWNER_STATE"), hand);
    EXPECT_TRUE(Debug::HasLine("GAME CAN CONTINUE"));
}

TEST_F(Move, TouchingAnEmptySpawnPointLogsItAndPicksNothing) {
    SaveGame(EmptyBoardText(), "null,Square x1,Square x1,", 0);
    Launch();
    Frames(1);
    Tap(ScreenOf(SpawnPoint(0)->transform()->position()));
    EXPECT_TRUE(Debug::HasLine("Spawn point hit"));
    EXPECT_FALSE(PieceAt(1)->isBeingDragged);
    EXPECT_FALSE(PieceAt(2)->isBeingDragged);
}

// Finger 0 holds the piece of slot 0 while finger 1 presses and lifts over slot 2. Lifting the
// second finger must not count as a drop, so the first piece is still dragged and the score is
// still 0.
TEST_F(Move, ASecondFingerNeitherPicksNorDrops) {
    SaveGame(EmptyBoardText(), "Square x1,Square x1,Square x1,", 0);
    Launch();
    Frames(1);
    Tetrimo* held = PieceAt(0);
    Tetrimo* other = PieceAt(2);
    Input::QueueFingerDown(0, ScreenOf(held->transform()->position()));
    Frames(1);
    ASSERT_TRUE(held->isBeingDragged);
    Input::QueueFingerDown(1, ScreenOf(other->transform()->position()));
    Frames(1);
    Input::QueueFingerUp(1, ScreenOf(other->transform()->position()));
    Frames(2);
    EXPECT_TRUE(held->isBeingDragged);
    EXPECT_FALSE(other->isBeingDragged);
    EXPECT_EQ(ScoreHandler::instance->score, 0);
}
