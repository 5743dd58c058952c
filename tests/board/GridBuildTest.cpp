// Building the board: names, the three views of the cells, the pitch and the centring.
#include "BoardScene.h"
#include "board/GridPiecesContainer.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/physics/Collider2D.h"

namespace {
// The scene's board is built by the time SetUp returns, so most checks here need no frame to run.
class GridBuild : public BoardScene {};

TEST_F(GridBuild, CellsAreNamedByRowAndColumnWithALeadingSpace) {
    ASSERT_EQ(grid().gridPieces.size(), 64u);
    EXPECT_EQ(grid().gridPieces.front()->gameObject()->name, " piece_row_0 piece_col_0");
    EXPECT_EQ(grid().gridPieces.back()->gameObject()->name, " piece_row_7 piece_col_7");
    // The list is row-major: index 23 is 2 x 8 + 7, so row 2, column 7.
    EXPECT_EQ(grid().gridPieces[23]->gameObject()->name, " piece_row_2 piece_col_7");
    // The leading space is part of the name, so a path to a cell needs it too.
    EXPECT_NE(GameObject::Find("Board/Container/ piece_row_3 piece_col_5"), nullptr);
}

TEST_F(GridBuild, RowsColumnsAndListShareTheSameCells) {
    // 29 = 3 x 8 + 5. The three views must hold the same object, not equal copies, or filling a
    // cell through one would go unseen in the others.
    GridPiece* c = grid().gridPieces[29];
    EXPECT_EQ(grid().rows[3].gridPieces[5].get(), c);
    EXPECT_EQ(grid().columns[5].gridPieces[3].get(), c);
    EXPECT_EQ(grid().rows[3].setType, GridPiecesSet::row);
    EXPECT_EQ(grid().columns[5].setType, GridPiecesSet::column);
}

TEST_F(GridBuild, RowsRunDownwardAndColumnsRightwardAtTheScenePitch) {
    // Box 0.56 wide: 0.625 x 0.56 + 0.25 = 0.6 between neighbours.
    Vector3 a = cell(0, 0).transform()->position();
    EXPECT_NEAR(cell(0, 1).transform()->position().x - a.x, 0.6f, 1e-5f);
    EXPECT_NEAR(cell(1, 0).transform()->position().y - a.y, -0.6f, 1e-5f);
    // The width is the box widened by a quarter, 0.56 x 1.25 = 0.7. Half of it, 0.35, plus the gap
    // of 0.25 gives the pitch of 0.6.
    EXPECT_NEAR(cell(0, 0).GetWidth(), 0.7f, 1e-6f);
}

TEST_F(GridBuild, BoardIsCentredOnTheBoardObject) {
    Vector3 sum;
    for (auto& c : grid().gridPieces) sum += c->transform()->position();
    // With eight columns 0.6 apart, centring puts the outer centres at x = -2.1 and 2.1, which
    // average to 0; the rows do the same around y = 0.48.
    Vector3 mean = sum / 64.0f;
    EXPECT_NEAR(mean.x, 0.0f, 1e-5f);
    EXPECT_NEAR(mean.y, 0.48f, 1e-5f);
}

// A centre exactly on an edge of the area fails as well.
TEST_F(GridBuild, EveryCellCentreLiesStrictlyInsideTheReleaseArea) {
    for (auto& c : grid().gridPieces) {
        Vector3 p = c->transform()->position();
        EXPECT_GT((double)p.x, grid().releaseAreaMinX);
        EXPECT_LT((double)p.x, grid().releaseAreaMaxX);
        EXPECT_GT((double)p.y, grid().releaseAreaMinY);
        EXPECT_LT((double)p.y, grid().releaseAreaMaxY);
    }
}

TEST_F(GridBuild, CellBoxesAreSwitchedOffOnceTheCellsStart) {
    // Has to be checked before the first frame: the boxes are still on after loading, and running
    // one frame switches them off.
    EXPECT_TRUE(cell(0, 0).boxColl->enabled());
    Frames(1);
    for (auto& c : grid().gridPieces) EXPECT_FALSE(c->boxColl->enabled());
}

TEST_F(GridBuild, TheCellTemplateItselfIsNoCell) {
    GameObject* templateObject = GameObject::Find("Board/CellTemplate");
    EXPECT_EQ(templateObject, nullptr);   // inactive: never drawn, never hit
    // The object does exist and is reached through the grid's own reference; Find just does not
    // return it while it is inactive.
    EXPECT_FALSE(grid().gridPiece->gameObject()->activeSelf());
}

// A board built in code: a 1 x 1 box and a gap of 0.1 give a pitch of 0.725.
TEST_F(GridBuild, PitchIsHalfTheWidenedBoxPlusTheGap) {
    // The sizes, gap and template are set after the Grid is added and still count, because the
    // cells follow them once EndBuild returns.
    World::BeginBuild();
    GameObject* board = GameObject::Create("Other Board");
    GameObject* container = GameObject::Create("Container", board->transform());
    container->AddComponent<GridPiecesContainer>();
    GameObject* cellTemplate = GameObject::Create("Cell", board->transform());
    cellTemplate->AddComponent<BoxCollider2D>();
    auto* templateCell = cellTemplate->AddComponent<GridPiece>();
    cellTemplate->SetActive(false);
    auto* other = board->AddComponent<Grid>();
    other->rowsCount = 8;
    other->columnsCount = 8;
    other->distanceBetweenGroundPieces = 0.1f;
    other->gridPiece = templateCell;
    World::EndBuild();
    // Goes through the local pointer, as two boards exist now and grid() returns whichever one
    // Grid::instance names.
    Vector3 first = other->rows[0].gridPieces[0]->transform()->position();
    EXPECT_NEAR(other->rows[0].gridPieces[1]->transform()->position().x - first.x, 0.725f, 1e-5f);
    EXPECT_NEAR(other->rows[1].gridPieces[0]->transform()->position().y - first.y, -0.725f, 1e-5f);
}

}  // namespace
