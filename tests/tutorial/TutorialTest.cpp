/*
 * Puts the scene into the tutorial, plays its steps by dragging, and reads the board and hand back
 * as plain values that can be compared. The readers go through the live Grid, TetrimoSpawner and
 * TutorialManager instances, so a launch has to come first. Starting from the saved game also
 * stores boardBefore and handBefore, and ExpectPlayersGameBack compares against them, so it
 * belongs only after that start.
 */
#include "TutorialTest.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/SpriteRenderer.h"
#include "tutorial/TutorialManager.h"

void TutorialTest::SetUp() {
    ScreensTest::SetUp();
    // Done after the base setup and before any launch, so a test counts as a first launch unless
    // it stores the key itself.
    PlayerPrefs::DeleteKey("TUTORIALCOMPLETED");
}

void TutorialTest::LaunchFirstTime() {
    Launch();
    Frames(1);
}

TutorialManager& TutorialTest::Tutorial() { return *TutorialManager::instance; }

// Block 0 of a piece is its first block in board order, so it goes on the first lit cell.
void TutorialTest::PlayStep() {
    auto lit = LitCells();
    ASSERT_FALSE(lit.empty()) << "no lit cell";
    TetrimoSpawnPoint* point = Tutorial().currentShownTutorialStep.clickableSpawnPoint;
    auto& points = TetrimoSpawner::instance->tetrimoSpawnPoints;
    // The drag takes a slot number while the step names a spawn point, so the point is looked up
    // by address in the spawner's list.
    int index = 0;
    while (index < (int)points.size() && points[index].get() != point) ++index;
    DragPieceToCell(index, lit[0].first, lit[0].second);
}

std::vector<std::pair<int, int>> TutorialTest::LitCells() {
    std::vector<std::pair<int, int>> lit;
    Grid* grid = Grid::instance;
    for (int i = 0; i < (int)grid->gridPieces.size(); ++i) {
        GridPiece* cell = grid->gridPieces[i];
        // Reads the highlight the player sees. Cells are stored row by row: with 8 columns, index
        // 58 is row 7, column 2.
        if (cell->graphicWhenIlluminated->enabled()) lit.push_back({i / grid->columnsCount, i % grid->columnsCount});
    }
    return lit;
}

std::string TutorialTest::BoardNow() {
    std::string text;
    for (auto& cell : Grid::instance->gridPieces)
        text += std::string(text.empty() ? "" : ";") + (cell->isFilled ? "1," : "0,") + cell->tetrimoPieceThatFillsMeName;
    return text;
}

std::vector<WaitingPiece> TutorialTest::HandNow() {
    std::vector<WaitingPiece> hand;
    for (auto& slot : TetrimoSpawner::instance->spawnedTetrimos) {
        // An empty slot still adds a default entry, so positions in the list match the slots and a
        // piece that changed slot makes the comparison fail.
        WaitingPiece w;
        if (Tetrimo* piece = slot.get()) {
            w = {piece, piece->gameObject()->name, piece->gameObject()->activeSelf(), piece->transform()->position(),
                 piece->transform()->localScale, piece->SortingOrder()};
        }
        hand.push_back(w);
    }
    return hand;
}

int TutorialTest::TetrimosInWorld() {
    int n = 0;
    World::ForEachObject([&](GameObject* go) {
        // Templates carry the component too but are not pieces in play.
        if (go->GetComponent<Tetrimo>() && !go->isTemplate()) ++n;
    });
    return n;
}

void TutorialTest::LaunchWithSavedGameAndPressTutorialButton() {
    // Without this the tutorial would open by itself at launch and there would be no game in
    // progress to record.
    PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    SaveGame(BoardText({{0, 0}, {0, 1}, {3, 5}, {7, 7}}, "Square x2"), kPlayerHand, 42);
    Launch();
    Frames(2);
    // Recorded before the click, while the board and hand are still the player's.
    boardBefore = BoardNow();
    handBefore = HandNow();
    ASSERT_FALSE(Tutorial().isShowingTutorial);
    Click("GUI/InGameGUI/TutorialButton");
    ASSERT_TRUE(Tutorial().isShowingTutorial);
}

void TutorialTest::ExpectPlayersGameBack() {
    EXPECT_FALSE(Tutorial().isShowingTutorial);
    EXPECT_EQ(BoardNow(), boardBefore);
    EXPECT_EQ(HandNow(), handBefore) << "the same pieces, waiting as they were";
    // The saved hand names two pieces and one null.
    EXPECT_EQ(TetrimosInWorld(), 2) << "no tutorial piece is left";
    EXPECT_FALSE(IsActive("Tutorial/Display"));
    EXPECT_TRUE(LitCells().empty());
}
