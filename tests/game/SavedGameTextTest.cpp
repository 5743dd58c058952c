// The saved game's texts, and reading them back into the shapes the board
// and the spawner take.
#include "GameTest.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "board/GridPieceConfiguration.h"
#include "runtime/core/GameObject.h"
#include "pieces/Tetrimo.h"
#include "game/GameStateSerializer.h"
#include "prefs/PrefsKeys.h"
#include "score/ScoreHandler.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/prefs/PlayerPrefs.h"

using SavedGameText = GameTest;

// The fill flag decides what is written, not the name: cell (0,1) has a name but no fill and must
// come out as "0,null". A stale name left on an emptied cell therefore cannot reach the save.
TEST_F(SavedGameText, AFilledCellGivesItsTemplateAndAnEmptyCellGivesNullWhateverItsName) {
    Launch();
    Frames(1);
    CellAt(0, 0)->SetFilled(true);
    CellAt(0, 0)->tetrimoPieceThatFillsMeName = "Square x2";
    CellAt(0, 1)->tetrimoPieceThatFillsMeName = "Square x1";   // empty, but named
    std::string expected = "1,Square x2";
    // Cell 0 is already in the text, so the loop adds the other 63 entries. The separator goes
    // before each one, and the text has no ";" at its end.
    for (int i = 1; i < 64; ++i) expected += ";0,null";
    EXPECT_EQ(GameStateSerializer::SerializeGridState(Grid::instance), expected);
}

// The launch itself writes the empty board, which is what gets read back here. Without it the load
// would throw, as the test of the missing keys shows.
TEST_F(SavedGameText, AFreshBoardReadsBackAsSixtyFourEmptyCells) {
    Launch();
    Frames(1);
    auto configs = GameStateSerializer::LoadGridConfiguration();
    ASSERT_EQ(configs.size(), 64u);
    for (auto& c : configs) {
        EXPECT_FALSE(c.ActivationState());
        EXPECT_EQ(c.TetrimoThatFillsName(), "null");
    }
}

// (A restored game deals a used-up hand anew, so the pieces are taken away here.)
TEST_F(SavedGameText, AUsedUpHandReadsBackWithAnEmptyLastEntry) {
    Launch();
    Frames(1);
    // Immediate destruction empties the slots before the next line serializes them, with no frame
    // run in between.
    for (int point = 0; point < 3; ++point) DestroyImmediate(PieceAt(point)->gameObject());
    EXPECT_EQ(GameStateSerializer::SerializeSpawnerState(TetrimoSpawner::instance), "null,null,null,");
    PlayerPrefs::SetString(PrefsKeys::savedSpawnerState.key, "null,null,null,");
    // The text ends in a comma, so splitting it gives a fourth, empty entry. Code that walks this
    // list must not take its size for the number of slots.
    EXPECT_EQ(GameStateSerializer::LoadSpawnerConfiguration(), (std::vector<std::string>{"null", "null", "null", ""}));
}

// The flag is cleared before the save, so a save that set it again would show. The default of -1
// tells a stored 0 from a missing key.
TEST_F(SavedGameText, SavingNeverTouchesTheResumeFlag) {
    Launch();
    Frames(1);
    GameStateSerializer::SetHasToResumeGameState(false);
    GameStateSerializer::SaveCurrentState(Grid::instance, TetrimoSpawner::instance, ScoreHandler::instance);
    EXPECT_FALSE(GameStateSerializer::HasToResumeGameState());
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE", -1), 0);
}

// Nothing is launched here, because a fresh start would write these keys. The hand, the score and
// the flag fall back to usable values, but the board has no readable default and throws.
TEST_F(SavedGameText, MissingKeysReadAsTheirDefaults) {
    EXPECT_EQ(GameStateSerializer::LoadSpawnerConfiguration(), std::vector<std::string>{"null"});
    EXPECT_EQ(GameStateSerializer::LoadLastScore(), 0);
    EXPECT_FALSE(GameStateSerializer::HasToResumeGameState());
    EXPECT_THROW(GameStateSerializer::LoadGridConfiguration(), BoardConfigurationError)
        << "the default board text \"0\" has no \",\"";
}
