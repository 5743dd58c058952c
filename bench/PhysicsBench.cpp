// Cost of the physics step and of the point query at the sizes the game
// reaches: a line clear throws up to ~100 burst pieces plus popups, so 200
// flying bodies is the worst case; the board has 100 cells and a hand of
// pieces of up to 9 blocks each, about 200 fixed colliders.
#include <benchmark/benchmark.h>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/physics/Physics2D.h"
#include "runtime/physics/PhysicsWorld.h"
#include "runtime/physics/Rigidbody2D.h"

namespace {
std::vector<Rigidbody2D*> ThrowPieces(int count) {
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("burst");
        go->transform()->SetPosition({(float)(i % 10) - 4.5f, (float)(i / 10) * 0.5f - 2, 0});
        go->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->mass = 2.4f;
        rb->gravityScale = 3.4f;
        bodies.push_back(rb);
    }
    return bodies;
}

void Relaunch(const std::vector<Rigidbody2D*>& bodies) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->transform()->SetPosition({(float)(i % 10) - 4.5f, 0, 0});
        bodies[i]->SetVelocity({0, 0});
        bodies[i]->AddForce({(i % 2 ? 1.0f : -1.0f) * (6 + i % 5), 20 + (float)(i % 4)}, ForceMode2D::Impulse);
    }
}

// One physics step: sync transforms, integrate, write positions back.
void BM_PhysicsStep(benchmark::State& state) {
    auto bodies = ThrowPieces((int)state.range(0));
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 50 == 0) {   // a burst lives under a second; throw them again
            state.PauseTiming();
            Relaunch(bodies);
            state.ResumeTiming();
        }
        PhysicsWorld::Get().Step(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    World::DestroyEverything();
}
BENCHMARK(BM_PhysicsStep)->Arg(200);

// A whole headless frame with only the flying pieces in the scene.
void BM_FrameWithBodies(benchmark::State& state) {
    Physics2D::Install();
    auto bodies = ThrowPieces((int)state.range(0));
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 50 == 0) {
            state.PauseTiming();
            Relaunch(bodies);
            state.ResumeTiming();
        }
        Engine::RunFrame(1.0 / 60);
    }
    World::DestroyEverything();
    Time::Reset();
}
BENCHMARK(BM_FrameWithBodies)->Arg(200);

// The touch query: the board's fixed colliders, synced to their transforms first.
void BM_OverlapPoint(benchmark::State& state) {
    int count = (int)state.range(0);
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("cell");
        go->transform()->SetPosition({(float)(i % 10), (float)(i / 10), 0});
        go->AddComponent<BoxCollider2D>();
    }
    float x = 0;
    for (auto _ : state) {
        x = x > 9 ? 0 : x + 0.37f;
        benchmark::DoNotOptimize(Physics2D::OverlapPoint({x, x}));
    }
    World::DestroyEverything();
}
BENCHMARK(BM_OverlapPoint)->Arg(200);
}  // namespace

BENCHMARK_MAIN();
