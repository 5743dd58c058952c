// Frame time in the game scene while a four-line clear's effects play: 32
// bursts thrown and spun, the score popup and the praise, with the physics
// step and the headless software renderer drawing every frame. At 60 frames
// a second a frame has 16.7 ms; the idle board is the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/physics/Physics2D.h"
#include "runtime/platform/Platform.h"
#include "game/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"
#include "runtime/core/Application.h"
#include "runtime/core/Time.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerClear = 50;   // a burst's whole life

void LoadGame() {
    Debug::SetQuiet(true);
    Application::SetHeadless(true);
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    PlayerPrefs::Open(":memory:");
    PrefsKeys::tutorialCompleted.Set(1);   // the tutorial's own boards would hide the clear
    Platform::InstallScripted();
    Random::InitState(3);
    Random::SetDeterministicBase(3);
    Physics2D::Install();
    Screen::SetSize(720, 1280);
    Renderer::Install(true);
    Engine::SetRenderEveryFrame(true);
    SceneManager::LoadSceneNow("Game");
    for (int i = 0; i < 30; ++i) Engine::RunFrame(kFrame);
}

void Unload() {
    World::DestroyEverything();
    SceneManager::Reset();
    Renderer::Uninstall();
    PlayerPrefs::Close();
}

int LiveBursts() {
    int n = 0;
    World::ForEachObject([&](GameObject* g) { n += g->name == "CandyBaoZha(Clone)"; });
    return n;
}

// Rows 1 and 6 and columns 2 and 5, cleared as one placement would.
void ClearFourLines() {
    Grid& grid = *Grid::instance;
    for (int i = 0; i < 8; ++i) {
        for (int line : {1, 6}) grid.rows[line].gridPieces[i]->SetFilled(true);
        for (int line : {2, 5}) grid.columns[line].gridPieces[i]->SetFilled(true);
    }
    grid.CleanCompletedRowsAndColumns();
}

template <bool withClears>
void RunFrames(benchmark::State& state) {
    LoadGame();
    if (!Grid::instance) {
        state.SkipWithError("no board in the game scene");
        Unload();
        return;
    }
    // The first clear also loads the three effect resources from disk; it is
    // counted apart from the worst of the frames after it.
    double worst = 0, first = 0;
    int frame = 0, bursts = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        if (withClears && frame % kFramesPerClear == 0) ClearFourLines();
        Engine::RunFrame(kFrame);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        if (frame == 0) first = seconds;
        else worst = std::max(worst, seconds);
        if (frame == 0) bursts = LiveBursts();
        ++frame;
    }
    if (withClears && bursts != 32) state.SkipWithError("the clear threw no bursts");
    state.counters["first_frame_ms"] = first * 1000;
    state.counters["worst_later_ms"] = worst * 1000;
    Unload();
}

void BM_FrameWhileFourLinesBurst(benchmark::State& state) { RunFrames<true>(state); }
void BM_FrameIdleBoard(benchmark::State& state) { RunFrames<false>(state); }

BENCHMARK(BM_FrameIdleBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_FrameWhileFourLinesBurst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);
}  // namespace

BENCHMARK_MAIN();
