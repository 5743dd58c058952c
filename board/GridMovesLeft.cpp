// Moves left, game over and the board's side of the rewarded continue.
#include "board/Grid.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Random.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
// Three adjacent lines are cleared by a granted continue.
constexpr int kContinueLines = 3;
}  // namespace

bool Grid::IsGameOver() { return !handTest || handTest(*this); }

// The cells' layout and which of them take a block are read once for the whole hand.
Grid::OneHandTest::OneHandTest(Grid& grid) : grid(grid) {
    grid.layoutCheckedForTheseTests = false;
    if (!grid.FitTableForTheseCells()) return;
    grid.cellsOfThisHand = grid.ReadCellMasks();
    grid.layoutCheckedForTheseTests = true;
}

Grid::OneHandTest::~OneHandTest() { grid.layoutCheckedForTheseTests = false; }

void Grid::Update() {
    if (tryToExecuteClearBlock == 1 && continueCheck) continueCheck(*this);
}

void Grid::ForgetContinueFlags() {
    tryToExecuteClearBlock = 0;
    watchAdsVideoFinish = 0;
    PrefsKeys::tryToExecuteClearBlock.Set(0);
    PrefsKeys::watchAdsVideoFinish.Set(0);
}

void Grid::ClearContinueLines() {
    SystemRandom random;
    int a = random.Next(0, 6);
    // Even draws pick rows a..a+2, odd draws columns a..a+2: rows 0-2, 2-4,
    // 4-6 or columns 1-3, 3-5, 5-7.
    std::vector<GridPiecesSet>& lines = a % 2 == 0 ? rows : columns;
    std::vector<GridPiecesSet> chosen(lines.begin() + a, lines.begin() + a + kContinueLines);
    ClearAllCompletedRowsAndColumns(chosen);
}
