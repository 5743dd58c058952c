// The board's two costly moments inside one frame: the test for moves left
// (every piece of the hand tried at every cell) and an accepted drop.
#include <benchmark/benchmark.h>

#include <string>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/SceneLoader.h"
#include "core/Transform.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "game/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PlayerPrefs.h"
#include "render/Camera.h"

namespace {
// The board and spawner of the game scene, as docs/board-scene-fragment.json lays them out.
void LoadBoard() {
    Debug::SetQuiet(true);
    PlayerPrefs::Open(":memory:");
    PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);   // a returning player: no tutorial boards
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

// A checkerboard leaves no two neighbouring free cells: none of the three
// largest pieces fits anywhere, so every piece is tried at all 64 cells.
void BM_IsGameOverWithNoMoveLeft(benchmark::State& state) {
    LoadBoard();
    Grid& grid = *Grid::instance;
    for (int i = 0; i < 64; ++i) grid.gridPieces[i]->SetFilled((i / 8 + i % 8) % 2 == 0);
    TetrimoSpawner::instance->SpawnNewTetrimos(
        {Template("Square x3"), Template("Horizontal x5"), Template("L Right - Up x3")}, false);
    for (auto _ : state) benchmark::DoNotOptimize(grid.IsGameOver());
    if (!grid.IsGameOver()) state.SkipWithError("a piece fits");
    Unload();
}
BENCHMARK(BM_IsGameOverWithNoMoveLeft)->Unit(benchmark::kMicrosecond);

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
