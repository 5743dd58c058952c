// The game's frame with drawing, while a piece is dragged across the board:
// the software renderer at 720 x 1280, as a window without a graphics card
// draws. The worst frame of the drag matters more than the mean, so both are
// reported (budget at 60 frames per second: 16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "app/Backends.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/input/Input.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Renderer.h"

namespace {
void BM_GameFrameDuringADrag(benchmark::State& state) {
    Debug::SetQuiet(true);
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    PlayerPrefs::Open(":memory:");
    PrefsKeys::tutorialCompleted.Set(1);   // a returning player: no tutorial boards
    std::string error;
    if (!Backends::Install(true, "", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::SetRenderEveryFrame(true);   // every frame drawn, as on the desktop
    SceneManager::LoadSceneNow("Game");
    for (int i = 0; i < 90; ++i) Engine::RunFrame(1.0 / 60);   // the deal settles
    double worst = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        // One drag: press the middle piece, sweep over the board, release far off it.
        Input::QueueFingerDown(0, {360, 270});
        for (int f = 0; f < 60; ++f) {
            float t = f / 60.0f;
            if (f > 0) Input::QueueFingerMove(0, {360 + 200 * std::sin(t * 6.28f), 270 + 600 * t});
            if (f == 59) Input::QueueFingerUp(0, {360, 1200});
            auto start = std::chrono::steady_clock::now();
            Engine::RunFrame(1.0 / 60);
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        for (int f = 0; f < 20; ++f) Engine::RunFrame(1.0 / 60);   // the refused piece glides back
    }
    state.counters["meanFrame_ms"] = total / frames;
    state.counters["worstFrame_ms"] = worst;
    World::DestroyEverything();
    Renderer::Uninstall();
}
BENCHMARK(BM_GameFrameDuringADrag)->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK_MAIN();
