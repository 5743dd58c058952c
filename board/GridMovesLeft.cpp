// Moves left, game over and the board's side of the rewarded continue.
#include "board/Grid.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Random.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
constexpr float kDimmedAlpha = 0.5f;
// Three adjacent lines are cleared by a granted continue.
constexpr int kContinueLines = 3;

void SetAlpha(Tetrimo* piece, float alpha) {
    for (auto& block : piece->tetrimoPieces) block->setAlpha(alpha);
}
}  // namespace

bool Grid::IsGameOver() {
    bool result = true;
    if (!TetrimoSpawner::instance) return result;
    // The cells' layout is checked once for the whole hand.
    layoutCheckedForTheseTests = false;
    struct LayoutCheckEnds {
        bool& flag;
        ~LayoutCheckEnds() { flag = false; }
    } ends{layoutCheckedForTheseTests};
    if (FitTableForTheseCells()) layoutCheckedForTheseTests = true;
    for (auto& slot : TetrimoSpawner::instance->spawnedTetrimos) {
        Tetrimo* piece = slot.get();
        if (!piece) continue;
        // Every piece is tested, so each one gets its transparency.
        bool fits = piece->CanFitInGrid();
        if (fits) result = false;
        SetAlpha(piece, fits ? 1.0f : kDimmedAlpha);
    }
    return result;
}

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
