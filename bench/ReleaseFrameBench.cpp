// The frame in which the player lets go of a piece that completes a row: the
// real game scene, headless, from the finger lifting to the saved game
// committed to the preferences file (fill, score, clear, the row's burst
// copies, the moves-left test, the saved state, the commit).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Backends.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/input/Input.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"

namespace {
Tetrimo* Template(const std::string& name) {
    return Resources::Load<GameObject>("Tetrimos/" + name)->GetComponent<Tetrimo>();
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::RunFrame(1.0 / 60);
}

Vector2 ScreenOf(Vector3 world) {
    Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void BM_ReleaseFrameOfADropClearingARow(benchmark::State& state) {
    Debug::SetQuiet(true);
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    const char* chosen = std::getenv("RELEASE_FRAME_PREFS");   // ":memory:" leaves the commit out
    // A file of this run's own by default, so two runs side by side never remove each other's.
    std::string prefs = chosen ? chosen : "/tmp/blockpuzzle-release-frame-bench-" + std::to_string(getpid()) + ".sqlite";
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((prefs + suffix).c_str());
    PlayerPrefs::Open(prefs);
    PrefsKeys::tutorialCompleted.Set(1);   // a returning player: no tutorial boards
    std::string error;
    if (!Backends::Install(true, "", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    SceneManager::LoadSceneNow("Game");
    Frames(90);   // the deal settles
    Grid& grid = *Grid::instance;
    TetrimoSpawner& spawner = *TetrimoSpawner::instance;
    Vector3 target = grid.rows[7].gridPieces[3]->transform()->position();
    std::vector<double> frames;   // each release frame, us
    for (auto _ : state) {
        Frames(50);   // the last clear's bursts are gone
        grid.ClearGrid();
        // The two pieces the last drop left in the hand go, as a new hand
        // replaces a used one: a game never holds more than one hand.
        for (auto& left : spawner.spawnedTetrimos)
            if (left) DestroyImmediate(left->gameObject());
        for (int c = 0; c < 8; ++c)
            if (c < 3 || c > 5) grid.rows[7].gridPieces[c]->SetFilled(true);
        spawner.SpawnNewTetrimos({Template("Horizontal x3"), Template("Square x1"), Template("Square x2")}, false);
        Tetrimo* piece = spawner.spawnedTetrimos[0];
        Input::QueueFingerDown(0, ScreenOf(piece->transform()->position()));
        Frames(2);
        if (!piece->isBeingDragged) {
            state.SkipWithError("the piece was not picked up");
            break;
        }
        // Held still over the board, block 0 on the row's gap.
        piece->StopDrag();
        piece->transform()->localScale = piece->originalScale;
        piece->transform()->SetPosition(target + (piece->transform()->position() -
                                                  piece->tetrimoPieces[0]->transform()->position()));
        Input::QueueFingerUp(0, ScreenOf(target));
        auto start = std::chrono::steady_clock::now();
        Engine::RunFrame(1.0 / 60);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (grid.rows[7].gridPieces[0]->isFilled || spawner.spawnedTetrimos[0]) {
            state.SkipWithError("the drop did not clear the row");
            break;
        }
    }
    // The mean above takes every frame the shared machine slowed; the
    // median release frame says what a drop costs.
    if (!frames.empty()) {
        std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
        state.counters["frame_median_us"] = frames[frames.size() / 2];
    }
    World::DestroyEverything();
    PlayerPrefs::Close();
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((prefs + suffix).c_str());
}
BENCHMARK(BM_ReleaseFrameOfADropClearingARow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(std::getenv("RELEASE_FRAME_ITERATIONS") ? std::atoi(std::getenv("RELEASE_FRAME_ITERATIONS")) : 200)->Repetitions(5);
}  // namespace

BENCHMARK_MAIN();
