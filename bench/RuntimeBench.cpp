// The runtime's own costs: a headless frame of a busy scene, and start-up.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Routine.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
// Gives each sprite a transform change every frame, so no frame of the busy scene is idle; a step
// of 1/60 s adds 30 / 60 = 0.5 to the rotation.
struct Spinner : Component {
    COMPONENT(Spinner)
public:
    void Update() override { transform()->localRotation += 30 * Time::deltaTime(); }
};
REGISTER_COMPONENT(Spinner)

struct Pulse : Component {
    COMPONENT(Pulse)
public:
    // Never returns, so a started routine stays in the scheduler until it is stopped from outside.
    // One beat waits 0.25 s, about 15 frames at 1/60 s, then one frame more.
    Routine Beat() {
        while (true) {
            co_await WaitForSeconds(0.25f);
            // The growth compounds but stays small: 1000 beats scale by about 1.105.
            transform()->localScale = transform()->localScale * 1.0001f;
            co_await NextFrame();
        }
    }
};
REGISTER_COMPONENT(Pulse)

nlohmann::json BusyScene(int sprites) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Main Camera"}, {"position", {0, 0, -10}}, {"components", {{{"type", "Camera"}}}}});
    // Rows of 40: sprite 41 is column 1, row 1, at x = -3.32, y = -5.6. Sorting orders cycle
    // through 0 to 6.
    for (int i = 0; i < sprites; ++i)
        objects.push_back({{"name", "s" + std::to_string(i)},
                           {"position", {(i % 40) * 0.18 - 3.5, (i / 40) * 0.4 - 6, 0}},
                           {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "Sprites/block"}, {"sortingOrder", i % 7}}}},
                                           {{"type", "Spinner"}}}}});
    return {{"objects", objects}};
}

void Setup() {
    Debug::SetQuiet(true);
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    Engine::SetRenderEveryFrame(false);   // rendering is measured in RenderBench
}

void BM_HeadlessFrame_1000Sprites_200Routines(benchmark::State& state) {
    Setup();
    auto roots = SceneLoader::LoadSceneJson(BusyScene(1000), "busy.json");
    for (int i = 0; i < 200; ++i) {
        // Entry 0 is the camera, hence the 1 +: the routines go to s0 to s199.
        auto* p = roots[1 + i]->AddComponent<Pulse>();
        p->StartCoroutine(p->Beat());
    }
    for (auto _ : state) Engine::RunFrame(1.0 / 60);
    // Read before StopAll, while the endless routines still run.
    state.counters["routines"] = (double)RoutineScheduler::RunningCount();
    // Suspended beats still refer to their Pulse, so they end before the objects do.
    RoutineScheduler::StopAll();
    World::DestroyEverything();
}
BENCHMARK(BM_HeadlessFrame_1000Sprites_200Routines)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstFrame_500Objects(benchmark::State& state) {
    Setup();
    // Built once outside the loop, so composing the JSON is not timed.
    auto scene = BusyScene(500);
    for (auto _ : state) {
        SceneLoader::LoadSceneJson(scene, "startup.json");
        Engine::RunFrame(1.0 / 60);
        // Teardown is untimed, yet needed each round so that scenes do not pile up.
        state.PauseTiming();
        World::DestroyEverything();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports kilobytes. This is the whole process's peak, so benchmarks run earlier count
    // too.
    state.counters["maxRSS_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_StartupToFirstFrame_500Objects)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
