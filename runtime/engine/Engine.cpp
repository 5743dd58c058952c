#include "runtime/engine/Engine.h"

#include <algorithm>

#include "runtime/core/Fatal.h"
#include "runtime/core/Routine.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
// Never destroyed: modules owned by objects that outlive it (the platform's
// house adverts, a namespace-level object) leave the list while the program exits.
std::vector<EngineModule*>& Modules() {
    static auto* modules = new std::vector<EngineModule*>();
    return *modules;
}
bool renderEveryFrame = true;
bool renderRequested = false;

void Phase(int p) { Time::SetPhase(p); }

// A malformed file met inside game code ends the frame's work at once.
template <class F> void Step(F&& f) {
    if (Fatal::IsPending()) return;
    try {
        f();
    } catch (const SceneFileError& e) {
        Fatal::Record(e.what());
    }
}
}

// Installing a backend again is harmless: a module is in the list at most once.
void Engine::AddModule(EngineModule* m) {
    auto& v = Modules();
    if (std::find(v.begin(), v.end(), m) == v.end()) v.push_back(m);
}

void Engine::RemoveModule(EngineModule* m) {
    auto& v = Modules();
    v.erase(std::remove(v.begin(), v.end(), m), v.end());
}

void Engine::SetRenderEveryFrame(bool on) { renderEveryFrame = on; }
void Engine::RequestRenderThisFrame() { renderRequested = true; }

void Engine::RunFrame(double seconds) {
    Phase(1);
    for (auto* m : Modules()) m->PollEvents();
    Input::BeginFrame();
    for (auto* m : Modules()) Step([m] { m->AfterInput(); });
    Phase(2);
    Time::BeginFrame(seconds);
    Phase(3);
    for (auto* m : Modules()) m->PhysicsStep(Time::deltaTime());
    Phase(4);
    Step([] { World::RunStarts(); });
    Step([] { World::RunUpdates(); });
    Phase(5);
    Step([] { RoutineScheduler::ResumeFrameWaits(); });
    Phase(6);
    Step([] { World::RunLateUpdates(); });
    Phase(7);
    for (auto* m : Modules())
        if (renderEveryFrame || renderRequested || m->WantsRender()) Step([m] { m->Render(); });
    renderRequested = false;
    Phase(8);
    Step([] { RoutineScheduler::ResumeEndOfFrameWaits(); });
    Phase(9);
    Step([] { World::FlushDestroyed(); });
    Step([] { SceneManager::ProcessPendingLoads(); });
    PlayerPrefs::Save();
    for (auto* m : Modules()) m->AfterFrame();
    Phase(0);
}

void Engine::Shutdown() {
    for (auto* m : Modules()) m->Shutdown();
    PlayerPrefs::Save();
}
