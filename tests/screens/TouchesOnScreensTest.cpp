// A touch that begins on a shown screen or popup belongs to it: a drag
// there never picks or places a piece on the board behind.
#include "ScreensTest.h"

#include "board/GridPiece.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"

namespace {
struct CoveringScreen {
    const char* name;
    std::vector<const char*> opening;   // the buttons that bring the screen up
    const char* shown;                  // the screen that must still be up after the drag
};
}  // namespace

class TouchesOnAScreen : public ScreensTest, public ::testing::WithParamInterface<CoveringScreen> {};

TEST_P(TouchesOnAScreen, NeverReachTheBoardBehind) {
    const CoveringScreen& c = GetParam();
    SaveGame(EmptyBoardText(), "Square x1,Square x1,Square x1,", 460);
    Launch();
    Frames(2);
    for (const char* button : c.opening) {
        Click(button);
        Frames(20);
    }
    ASSERT_TRUE(IsActive(c.shown));
    Tetrimo* piece = PieceAt(0);
    DragPieceToCell(0, 3, 3);
    Frames(10);
    EXPECT_EQ(ScoreHandler::instance->score, 460);
    EXPECT_FALSE(CellAt(3, 3)->isFilled);
    EXPECT_EQ(PieceAt(0), piece) << "the piece stays in the hand";
    EXPECT_FALSE(piece->isBeingDragged);
    EXPECT_TRUE(IsActive(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    , TouchesOnAScreen,
    ::testing::Values(CoveringScreen{"StartOverPopup", {"GUI/InGameGUI/StartOverButton"}, "GUI/InGameGUI/PausePopup"},
                      CoveringScreen{"PauseScreen", {"GUI/InGameGUI/PauseButton"}, "GUI/PauseGUI"},
                      CoveringScreen{"MainMenu", {"GUI/InGameGUI/PauseButton", "GUI/PauseGUI/Panel/MenuButton"},
                                     "GUI/MainMenuGUI"},
                      CoveringScreen{"SettingsWindow",
                                     {"GUI/InGameGUI/PauseButton", "GUI/PauseGUI/Panel/MenuButton",
                                      "GUI/MainMenuGUI/Row/SettingsButton"},
                                     "GUI/SettingsWindow"}),
    [](const auto& info) { return std::string(info.param.name); });

using TouchesBesideTheButtons = ScreensTest;

// The heads-up display is shown during play too, but only its buttons take touches.
TEST_F(TouchesBesideTheButtons, OfTheHeadsUpDisplayStillPlayTheGame) {
    SaveGame(EmptyBoardText(), "Square x1,Square x1,Square x1,", 460);
    Launch();
    Frames(2);
    DragPieceToCell(0, 3, 3);
    EXPECT_EQ(ScoreHandler::instance->score, 461);
    EXPECT_TRUE(CellAt(3, 3)->isFilled);
}
