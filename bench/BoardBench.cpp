// The board's two costly moments inside one frame: the test for moves left
// (every piece of the hand tried at every cell) and an accepted drop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"

namespace {
// The board and spawner of the game scene, as docs/board-scene-fragment.json lays them out.
void LoadBoard() {
    Debug::SetQuiet(true);
    PlayerPrefs::Open(":memory:");
    PrefsKeys::tutorialCompleted.Set(1);   // a returning player: no tutorial boards
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    Random::InitState(1);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->localPosition = {0, 0, -10};
    camera->AddComponent<Camera>();
    GameObject::Create("Scores")->AddComponent<ScoreHandler>();
    SceneLoader::LoadSceneFile(std::string(BLOCKPUZZLE_DEFAULT_ASSETS_DIR) + "/../docs/board-scene-fragment.json");
    Engine::RunFrame(1.0 / 60);
}

void Unload() {
    World::DestroyEverything();
    PlayerPrefs::Close();
}

Tetrimo* Template(const std::string& name) {
    return Resources::Load<GameObject>("Tetrimos/" + name)->GetComponent<Tetrimo>();
}

// Boards where no piece of the hand fits, so every piece is tried at all 64
// cells; the test's worst case is the worst of these.
//
// With the landings of each shape kept, a test costs: per hand, one read of
// the cells' layout and of which cells are filled (the same for every board);
// per piece, its shape's key (a few floats per block), one mask test per
// trial cell where its blocks land in the release area on cells of their own
// (every one of them fails when nothing fits, whichever cells are filled),
// and per block its resting cell and its dimming. Blocks cost several times
// what a trial cell does, so the hardest board is the one that refuses the
// largest hand: three 3 x 3 squares (27 blocks, the most a hand can hold; 36
// trial cells each). Which cells block them does not matter, nor whether
// they are held at full size (the landings come from the full size either
// way); the full board of single blocks has the most trial cells (64 each)
// with the fewest blocks, for comparison.
struct NoFitBoard {
    const char* name;
    bool (*filled)(int row, int column);
    std::vector<std::string> hand;
    bool fullScale;   // the hand held at full size instead of spawn size
};

const NoFitBoard kNoFitBoards[] = {
    // No two neighbouring free cells: none of the three largest pieces fits.
    {"Checkerboard", [](int r, int c) { return (r + c) % 2 == 0; },
     {"Square x3", "Horizontal x5", "L Right - Up x3"}, false},
    // Four free cells in a square and three 3 x 3 squares: the hardest board.
    {"FourFreeCellsThreeSquares", [](int r, int c) { return !(r >= 3 && r <= 4 && c >= 3 && c <= 4); },
     {"Square x3", "Square x3", "Square x3"}, false},
    {"FourFreeCellsThreeSquaresFullSize", [](int r, int c) { return !(r >= 3 && r <= 4 && c >= 3 && c <= 4); },
     {"Square x3", "Square x3", "Square x3"}, true},
    // One free corner cell, the longest bars.
    {"OneFreeCornerLongBars", [](int r, int c) { return !(r == 7 && c == 7); },
     {"Horizontal x5", "Vertical x5", "Horizontal x4"}, false},
    // Every cell filled: single blocks, tried at every one of the 64 cells.
    {"FullBoardThreeSingleBlocks", [](int, int) { return true; }, {"Square x1", "Square x1", "Square x1"}, false},
};

// Deals the board's hand onto its cells, as the game leaves them after a move.
void SetUpNoFitBoard(const NoFitBoard& board) {
    LoadBoard();
    Grid& grid = *Grid::instance;
    for (int i = 0; i < 64; ++i) grid.gridPieces[i]->SetFilled(board.filled(i / 8, i % 8));
    std::vector<Ref<Tetrimo>> hand;
    for (auto& name : board.hand) hand.push_back(Template(name));
    TetrimoSpawner::instance->SpawnNewTetrimos(hand, false);
    if (board.fullScale)
        for (auto& piece : TetrimoSpawner::instance->spawnedTetrimos)
            piece->transform()->localScale = piece->originalScale;
}

void BM_IsGameOverWithNoMoveLeft(benchmark::State& state) {
    const NoFitBoard& board = kNoFitBoards[state.range(0)];
    state.SetLabel(board.name);
    SetUpNoFitBoard(board);
    Grid& grid = *Grid::instance;
    for (auto _ : state) benchmark::DoNotOptimize(grid.IsGameOver());
    if (!grid.IsGameOver()) state.SkipWithError("a piece fits");
    Unload();
}
BENCHMARK(BM_IsGameOverWithNoMoveLeft)->DenseRange(0, std::size(kNoFitBoards) - 1)->Unit(benchmark::kMicrosecond);

// The first test after the board's cells or release area changed (or of a
// shape never dealt before): every shape of the hand is worked out again with
// the full scan's steps. A game pays this once per shape, not per test. The
// checkerboard's hand has three different shapes; the release area's edge
// moves by the smallest step and back, which changes no answer.
void BM_IsGameOverWithShapesNotYetKept(benchmark::State& state) {
    SetUpNoFitBoard(kNoFitBoards[0]);
    state.SetLabel(kNoFitBoards[0].name);
    Grid& grid = *Grid::instance;
    const double edge = grid.releaseAreaMinX;
    bool nudged = false;
    for (auto _ : state) {
        nudged = !nudged;
        grid.releaseAreaMinX = nudged ? std::nextafter(edge, -1e9) : edge;
        benchmark::DoNotOptimize(grid.IsGameOver());
    }
    if (!grid.IsGameOver()) state.SkipWithError("a piece fits");
    Unload();
}
BENCHMARK(BM_IsGameOverWithShapesNotYetKept)->Unit(benchmark::kMicrosecond);

// One accepted drop of a bar that completes a row: fill, score, clear, and
// start the row's burst copies.
void BM_AcceptedDropClearingARow(benchmark::State& state) {
    LoadBoard();
    Grid& grid = *Grid::instance;
    TetrimoSpawner& spawner = *TetrimoSpawner::instance;
    Vector3 target = grid.rows[7].gridPieces[3]->transform()->position();
    for (auto _ : state) {
        state.PauseTiming();
        Engine::RunFrame(1.0 / 60);   // last drop's copies go
        grid.ClearGrid();
        for (int c = 0; c < 8; ++c)
            if (c < 3 || c > 5) grid.rows[7].gridPieces[c]->SetFilled(true);
        spawner.SpawnNewTetrimos({Template("Horizontal x3")}, false);
        Tetrimo* piece = spawner.spawnedTetrimos[0];
        piece->transform()->localScale = piece->originalScale;
        piece->transform()->SetPosition(target + (piece->transform()->position() -
                                                  piece->tetrimoPieces[0]->transform()->position()));
        if (!piece->CanBeReleasedOverGrid()) state.SkipWithError("drop refused");
        state.ResumeTiming();
        piece->PlaceOverGrid();
        grid.CleanCompletedRowsAndColumns();
    }
    Unload();
}
BENCHMARK(BM_AcceptedDropClearingARow)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
