// The game scene's load, piece by piece: its file read and parsed, the
// template files it and its objects' Awake read, and the whole load to the
// first frame's end with every template built afresh.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "runtime/core/SceneLoader.h"

namespace {
const std::string kAssets = BLOCKPUZZLE_DEFAULT_ASSETS_DIR;

// Read and parsed only: the document is freed outside the timing.
void BM_ReadGameSceneFile(benchmark::State& state) {
    for (auto _ : state) {
        nlohmann::json scene = SceneLoader::ReadFile(kAssets + "/scenes/Game.json");
        state.PauseTiming();
        scene = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadGameSceneFile)->Unit(benchmark::kMicrosecond);

void BM_ReadTheGameScenesTemplateFiles(benchmark::State& state) {
    const std::vector<std::string> files = {
        "TutorialDisplay", "HowToPlayScreen", "Shop/ShopGUI", "Shop/ShopStrip", "ShareSticker",
        "CandyBaoZha", "df", "jili", "Tetrimos/Square x3", "Tetrimos/L Left - Up x3"};
    for (auto _ : state)
        for (const std::string& f : files)
            benchmark::DoNotOptimize(SceneLoader::ReadFile(kAssets + "/Resources/" + f + ".json"));
}
BENCHMARK(BM_ReadTheGameScenesTemplateFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadGameSceneAndRunItsFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame::Load(false, 1);
        state.PauseTiming();
        HeadlessGame::Unload();
        Resources::UnloadAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadGameSceneAndRunItsFirstFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
