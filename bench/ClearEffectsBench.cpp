// Frame time in the game scene while a four-line clear's effects play: 32
// bursts thrown and spun, the score popup and the praise, with the physics
// step and the headless software renderer drawing every frame. At 60 frames
// a second a frame has 16.7 ms; the idle board is the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/HeadlessGame.h"
#include "board/Grid.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"

namespace {
using HeadlessGame::kFrame;
constexpr int kFramesPerClear = 50;   // a burst's whole life

int LiveBursts() {
    int n = 0;
    World::ForEachObject([&](GameObject* g) { n += g->name == "CandyBaoZha(Clone)"; });
    return n;
}

template <bool withClears>
void RunFrames(benchmark::State& state) {
    HeadlessGame::Load(true, 30);
    if (!Grid::instance) {
        state.SkipWithError("no board in the game scene");
        HeadlessGame::Unload();
        return;
    }
    // The first clear also loads the three effect resources from disk; it is
    // counted apart from the worst of the frames after it.
    double worst = 0, first = 0;
    int frame = 0, bursts = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        if (withClears && frame % kFramesPerClear == 0) HeadlessGame::ClearFourLines();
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
    HeadlessGame::Unload();
}

void BM_FrameWhileFourLinesBurst(benchmark::State& state) { RunFrames<true>(state); }
void BM_FrameIdleBoard(benchmark::State& state) { RunFrames<false>(state); }

BENCHMARK(BM_FrameIdleBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_FrameWhileFourLinesBurst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);
}  // namespace

BENCHMARK_MAIN();
