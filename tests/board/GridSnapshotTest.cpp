// Snapshots of the board: taking one, applying one, and the broken ones.
#include "BoardScene.h"
#include "board/MissingTemplateError.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
// Snapshots list the cells row by row as "flag,template name" entries; the tests compare the cells
// with the entries put in and read back.
class GridSnapshot : public BoardScene {
protected:
    // A snapshot of n empty cells; n may differ from the board's 64 to try short and long ones.
    std::vector<GridPieceConfiguration> Empty(size_t n) { return std::vector<GridPieceConfiguration>(n, GridPieceConfiguration("0,null")); }
};

TEST(GridPieceConfigurationText, IsReadAsFilledFlagAndTemplateName) {
    struct Case { const char* text; bool filled; const char* name; };
    // Only the flag "1" means filled: "2" and an empty flag both read as empty. The name is
    // whatever follows the comma, spaces included, and may be empty.
    for (Case c : {Case{"1,Square x2", true, "Square x2"}, Case{"0,null", false, "null"}, Case{",", false, ""},
                   Case{"1,", true, ""}, Case{"2,Square x1", false, "Square x1"}}) {
        GridPieceConfiguration config(c.text);
        EXPECT_EQ(config.ActivationState(), c.filled) << c.text;
        EXPECT_EQ(config.TetrimoThatFillsName(), c.name) << c.text;
    }
    // Without a comma there is no name part, and the text is refused instead of being read as an
    // empty cell.
    EXPECT_THROW(GridPieceConfiguration("0"), BoardConfigurationError);
    EXPECT_THROW(GridPieceConfiguration(""), BoardConfigurationError);
}

TEST_F(GridSnapshot, AClearedBoardHoldsOnlyEmptyCellsNamedNone) {
    cell(0, 0).SetFilled(true);
    cell(0, 0).SetTetrimoThatFillsMe(Template("Square x1"));
    grid().ClearGrid();
    auto configs = grid().GetCurrentGridConfiguration();
    ASSERT_EQ(configs.size(), 64u);
    for (auto& c : configs) {
        EXPECT_FALSE(c.ActivationState());
        // A cleared cell reports "none", not the "null" that the empty entries in these tests
        // carry.
        EXPECT_EQ(c.TetrimoThatFillsName(), "none");
    }
}

TEST_F(GridSnapshot, AppliedSnapshotFillsNamesAndMarksEveryCell) {
    auto configs = Empty(64);
    configs[0] = GridPieceConfiguration("1,Square x2");
    // Index 63 is 7 x 8 + 7, the last cell.
    configs[63] = GridPieceConfiguration("1,L Left - Down x3");
    // Lit beforehand, so that the check below shows the snapshot putting the light out.
    cell(2, 2).SetIlluminated(true);
    grid().SetGridByConfiguration(configs);
    EXPECT_TRUE(cell(0, 0).isFilled);
    EXPECT_EQ(cell(0, 0).tetrimoPieceThatFillsMeName, "Square x2");
    // The entry holds only a name; the sprite has to come from the template found under it.
    EXPECT_EQ(cell(0, 0).graphicWhenFilled->sprite->resourcePath, "Sprites/piece1");
    EXPECT_TRUE(cell(0, 0).graphicWhenFilled->enabled());
    EXPECT_EQ(cell(7, 7).tetrimoPieceThatFillsMeName, "L Left - Down x3");
    EXPECT_FALSE(cell(2, 2).graphicWhenIlluminated->enabled());
    for (auto& c : grid().gridPieces) EXPECT_TRUE(c->isTutorialFillable);
    auto back = grid().GetCurrentGridConfiguration();
    EXPECT_TRUE(back[0].ActivationState());
    EXPECT_EQ(back[63].TetrimoThatFillsName(), "L Left - Down x3");
}

TEST_F(GridSnapshot, MissingTemplateStopsAtTheBrokenCell) {
    cell(0, 2).SetFilled(true);
    cell(0, 2).SetTetrimoThatFillsMe(Template("Vertical x4"));
    // The third entry would empty cell (0, 2). That the cell stays filled proves the loop stopped
    // at the second.
    std::vector<GridPieceConfiguration> configs = {GridPieceConfiguration("1,Square x1"),
                                                   GridPieceConfiguration("1,No Such Piece"),
                                                   GridPieceConfiguration("0,null")};
    try {
        grid().SetGridByConfiguration(configs);
        FAIL() << "no failure raised";
    } catch (const MissingTemplateError& e) {
        EXPECT_EQ(e.name, "No Such Piece");
    }
    EXPECT_EQ(cell(0, 0).tetrimoPieceThatFillsMeName, "Square x1");
    // The flag is applied before the template is looked up, and nothing is rolled back: the cell
    // before the broken one keeps its new state too.
    EXPECT_TRUE(cell(0, 1).isFilled);                              // marked filled ...
    EXPECT_EQ(cell(0, 1).tetrimoPieceThatFillsMeName, "none");     // ... keeping its old name
    EXPECT_TRUE(cell(0, 2).isFilled);                              // later cells untouched
    EXPECT_EQ(cell(0, 2).tetrimoPieceThatFillsMeName, "Vertical x4");
}

TEST_F(GridSnapshot, ShortSnapshotLeavesTheRestAndEmptyOneChangesNothing) {
    cell(7, 7).SetFilled(true);
    grid().SetGridByConfiguration({});
    EXPECT_TRUE(cell(7, 7).isFilled);
    // Applying a snapshot marks the cells it covers as tutorial-fillable, so this mark tells which
    // cells were reached.
    EXPECT_FALSE(cell(7, 7).isTutorialFillable);
    grid().SetGridByConfiguration(Empty(3));
    EXPECT_TRUE(cell(7, 7).isFilled);
    EXPECT_TRUE(cell(0, 2).isTutorialFillable);
    // Three entries cover indices 0 to 2; index 3 is the first one left alone.
    EXPECT_FALSE(cell(0, 3).isTutorialFillable);
}

TEST_F(GridSnapshot, SnapshotLongerThanTheBoardFails) {
    // One entry more than the 64 cells is an error, while too few are accepted.
    EXPECT_THROW(grid().SetGridByConfiguration(Empty(65)), BoardConfigurationError);
}

TEST_F(GridSnapshot, CellLayersAreIndependent) {
    GridPiece& c = cell(4, 4);
    c.SetFilled(true);
    c.SetShader(true);
    c.SetIlluminated(true);
    c.SetShader(false);
    EXPECT_TRUE(c.graphicWhenFilled->enabled());
    // Switched on again, so that emptying the cell next has a shader it could wrongly take along.
    c.SetShader(true);
    c.SetFilled(false);
    EXPECT_TRUE(c.blockShader->enabled());
    EXPECT_TRUE(c.graphicWhenIlluminated->enabled());
    grid().refreshShaders();
    grid().TurnOffAllTutorialFillablePieces();
    EXPECT_FALSE(c.blockShader->enabled());
    EXPECT_FALSE(c.graphicWhenIlluminated->enabled());
    EXPECT_FALSE(c.isTutorialFillable);
}
}  // namespace
