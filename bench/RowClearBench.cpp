// The row clear on its own, in the real game scene, headless: a full row's
// CleanCompletedRowsAndColumns (the line's eight cell copies, eight bursts,
// the score popup) and the end-of-frame destruction of the copies, the part
// of the release frame that the clear effects cost.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/HeadlessGame.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"

namespace {
using HeadlessGame::kFrame;
constexpr int kFramesBetweenClears = 50;   // the last clear's bursts are gone

void BM_RowClearAndItsDestruction(benchmark::State& state) {
    HeadlessGame::Load(false, 90);
    Grid* grid = Grid::instance;
    if (!grid) {
        state.SkipWithError("no board in the game scene");
        HeadlessGame::Unload();
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kFramesBetweenClears; ++i) Engine::RunFrame(kFrame);
        grid->ClearGrid();
        for (auto& cell : grid->rows[7].gridPieces) cell->SetFilled(true);
        auto begin = std::chrono::steady_clock::now();
        grid->CleanCompletedRowsAndColumns();
        World::FlushDestroyed();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (grid->rows[7].gridPieces[0]->isFilled) {
            state.SkipWithError("the row did not clear");
            break;
        }
    }
    HeadlessGame::Unload();
}
BENCHMARK(BM_RowClearAndItsDestruction)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(5);
}  // namespace

BENCHMARK_MAIN();
