#pragma once
// What the libFuzzer targets share: the headless runtime on in-memory
// preferences and the scripted platform, with the game's real assets, and
// the check that stops a run at the first broken promise.
//
//   StartHeadlessRuntime()   once per process: the Game scene loaded and one
//                            frame run, so every static the game uses exists
//                            before the clean-up at exit is registered
//   Require(condition)       traps, so libFuzzer keeps the input that broke it
#include <cstdlib>

#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Routine.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Application.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"

inline void StartHeadlessRuntime() {
    Debug::SetQuiet(true);
    Application::SetHeadless(true);
    Random::InitState(1);
    Random::SetDeterministicBase(1);
    Resources::SetAssetsDir(BLOCKPUZZLE_DEFAULT_ASSETS_DIR);
    PlayerPrefs::Open(":memory:");
    Platform::InstallScripted();
    SceneManager::LoadSceneNow("Game");
    Engine::RunFrame(1.0 / 60);
    // libFuzzer leaves through exit(): the scene goes first, while everything
    // it refers to still exists (statics made after this would go before it).
    std::atexit([] {
        RoutineScheduler::StopAll();
        World::DestroyEverything();
        PlayerPrefs::Close();
    });
}

inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}
