// Clearing full rows and columns: which lines, the points, the log line.
#include <algorithm>

#include "BoardScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"

namespace {
// Clearing is an explicit call: filling a line through the cells leaves it full until
// CleanCompletedRowsAndColumns runs.
class LineClear : public BoardScene {
protected:
    int FilledCount() {
        int n = 0;
        for (auto& c : grid().gridPieces) n += c->isFilled;
        return n;
    }
    int BurstCopies() {
        int n = 0;
        // Board cells sit under the container, so a GridPiece without a parent is a copy made for
        // the burst effect.
        World::ForEachObject([&](GameObject* g) { n += g->GetComponent<GridPiece>() && !g->transform()->parent(); });
        return n;
    }
};

// One board to clear. Points count lines, not cells: a row and a column crossing give 20 although
// they cover only 15 cells.
struct ClearCase {
    const char* what;
    std::vector<int> rows, columns;
    int points;
    const char* log;   // null: no line
};

TEST_F(LineClear, FullLinesAreEmptiedAndScoreTenEach) {
    const ClearCase cases[] = {
        {"one row", {2}, {}, 10, "消除了1行"},
        {"a row and a column crossing", {2}, {5}, 20, "消除了两行"},
        {"three rows", {0, 3, 7}, {}, 30, "消除了3行"},
        {"two rows, two columns", {1, 6}, {0, 7}, 40, "消除了4行"},
        {"three rows and three columns", {0, 1, 2}, {0, 1, 2}, 60, nullptr},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.what);
        grid().ClearGrid();
        Debug::ClearRecent();
        // The score runs on from case to case, since ClearGrid is not relied on to reset it; only
        // the difference is checked.
        int before = score();
        for (int r : c.rows) FillRow(r);
        for (int col : c.columns) FillColumn(col);
        cell(7, 3).SetFilled(true);   // a cell of an incomplete line stays
        bool row7Cleared = std::find(c.rows.begin(), c.rows.end(), 7) != c.rows.end();
        bool col3Cleared = std::find(c.columns.begin(), c.columns.end(), 3) != c.columns.end();
        grid().CleanCompletedRowsAndColumns();
        EXPECT_EQ(score() - before, c.points);
        for (int r : c.rows) EXPECT_FALSE(grid().rows[r].AllPiecesFilled());
        for (int col : c.columns) EXPECT_FALSE(grid().columns[col].AllPiecesFilled());
        // The lone cell is all that may remain, so 1, or 0 when its row 7 or column 3 was among
        // the cleared lines, as with rows 0, 3 and 7.
        EXPECT_EQ(FilledCount(), 1 - (row7Cleared || col3Cleared));
        EXPECT_EQ(cell(7, 3).isFilled, !(row7Cleared || col3Cleared));
        // Tries all four texts, so a wrong line fails as well as a missing one; with a null log
        // none of them may appear.
        for (const char* line : {"消除了1行", "消除了两行", "消除了3行", "消除了4行"})
            EXPECT_EQ(Debug::HasLine(line), c.log && std::string(c.log) == line) << line;
        // Lets the burst copies go before the next case fills the board.
        Frames(1);
    }
}

TEST_F(LineClear, NothingCompleteMeansNoPointsAndNoEffects) {
    // Seven of eight cells: one short of a full row.
    for (int c = 0; c < 7; ++c) cell(2, c).SetFilled(true);
    grid().CleanCompletedRowsAndColumns();
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(FilledCount(), 7);
    EXPECT_EQ(BurstCopies(), 0);
}

TEST_F(LineClear, CrossingCellBurstsOnceForEachLine) {
    FillRow(2);
    FillColumn(5);
    grid().CleanCompletedRowsAndColumns();
    EXPECT_EQ(FilledCount(), 0);
    // One burst copy per cell of each line, the crossing cell twice; the
    // copies go at the end of the frame.
    int copies = 0;
    World::ForEachObject([&](GameObject* g) {
        if (g->name == " piece_row_2 piece_col_5(Clone)") ++copies;
    });
    EXPECT_EQ(copies, 2);
    // Two lines of 8 cells give 16 copies from 15 different cells.
    EXPECT_EQ(BurstCopies(), 16);
    Frames(1);
    EXPECT_EQ(BurstCopies(), 0);
}

TEST_F(LineClear, PlacingTheLastBlockOfARowScoresTheBlockThenTheLine) {
    for (int c = 0; c < 8; ++c)
        if (c != 4) cell(2, c).SetFilled(true);
    Tetrimo* piece = Deal({"Square x1"})[0];
    PutBlock0At(piece, cell(2, 4).transform()->position());
    ASSERT_TRUE(piece->CanBeReleasedOverGrid());
    piece->PlaceOverGrid();
    // Placing scores the single block and leaves the full row standing; the separate clearing call
    // then adds 10, which makes 11.
    EXPECT_EQ(score(), 1);
    EXPECT_TRUE(cell(2, 4).isFilled);
    grid().CleanCompletedRowsAndColumns();
    EXPECT_EQ(score(), 11);
    EXPECT_FALSE(cell(2, 4).isFilled);
}
}  // namespace
