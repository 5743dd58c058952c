// The game in a browser page: the same first scene and frame order as the
// desktop program, driven by the browser's animation frames instead of a
// paced loop. The page has no command line; it always plays with the
// player's own preferences, kept in the page's storage.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/web/PageSeed.h"
#include "runtime/core/Application.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/engine/Engine.h"
#include "runtime/physics/Physics2D.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Renderer.h"
#include "runtime/system/UserDataFolder.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/web/OpenAlAudioDevice.h"
#include "runtime/window/Window.h"

namespace {
constexpr const char* kFirstScene = "Splash";
constexpr const char* kPrefsName = "prefs";
// A frame that comes late (a busy phone, a stalled tab) steps the game by at
// most this much, so it never leaps ahead by the time it waited.
constexpr double kLongestStep = 0.1;

double lastFrameMs = 0;

void Frame() {
    double now = emscripten_get_now();
    double step = lastFrameMs == 0 ? 1.0 / 60 : std::min(kLongestStep, (now - lastFrameMs) / 1000.0);
    lastFrameMs = now;
    Engine::RunFrame(step);
    if (Fatal::IsPending()) {
        Debug::LogError("blockpuzzle: " + Fatal::Message());
        emscripten_cancel_main_loop();
    }
}

// A hidden tab holds the game still: no frames run until it is shown again,
// and then the game goes on from where it was (one ordinary step, no leap).
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) {
        emscripten_pause_main_loop();
    } else {
        lastFrameMs = 0;
        emscripten_resume_main_loop();
    }
    return EM_FALSE;
}

bool InstallBackends() {
    if (!Window::Open()) return false;
    if (!Renderer::Install(false)) return false;
    Engine::SetRenderEveryFrame(true);
    EventSystem::Install();
    Physics2D::Install();
    OpenAlAudioDevice::Install();   // plays from the player's first touch on
    Platform::InstallDesktop(Application::persistentDataPath());
    return true;
}

// The page deals from the clock, unless its address asks for a repeatable
// game (?seed=N), which then derives all its randomness from that seed.
void SeedTheDeal() {
    std::optional<uint64_t> seed = PageSeed::FromAddress();
    if (!seed) return;
    Random::InitState(*seed);
    Random::SetDeterministicBase(*seed);
    Debug::Log("blockpuzzle: dealing from seed " + std::to_string(*seed));
}

int Start() {
    SeedTheDeal();
    Resources::SetAssetsDir("/assets");
    Application::SetPersistentDataPath(UserDataFolder::Default());
    if (!InstallBackends()) {
        Debug::LogError("blockpuzzle: this browser cannot show the game (no WebGL)");
        return 2;
    }
    PlayerPrefs::Open(kPrefsName);
    try {
        SceneManager::LoadSceneNow(kFirstScene);
    } catch (const SceneFileError& e) {
        Debug::LogError(std::string("blockpuzzle: ") + e.what());
        return 2;
    }
    // 0: the browser's own frame rate, through its animation frames.
    emscripten_set_main_loop(Frame, 0, false);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    return 0;
}
}  // namespace

int main() {
    try {
        return Start();
    } catch (const std::exception& e) {   // said in the page's console, not a bare abort
        Debug::LogError(std::string("blockpuzzle: ") + e.what());
        return 2;
    }
}
