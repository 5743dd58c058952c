/*
 * Holds the game's single window device and passes calls on to it while it is open; otherwise they
 * do nothing or return empty values. Open makes the device and adds a module to the engine, which
 * then pumps events through it. Window::Close and the engine's shutdown both end in Destroy, which
 * needs the window still open to read its placement.
 */
#include "runtime/window/Window.h"

#include "runtime/backend/Backend.h"
#include "runtime/core/Log.h"
#include "runtime/engine/Engine.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/Renderer.h"
#include "runtime/window/WindowDevice.h"
#include "runtime/window/WindowPlacement.h"

namespace {
struct State {
    std::unique_ptr<WindowDevice> device;
    std::string placementFile;
};

State& S() {
    static State s;
    return s;
}

bool IsOpenNow() { return S().device && S().device->IsOpen(); }

// Must run before the device closes: afterwards Window::Placement returns a default one, and that
// would be saved.
void KeepPlacement() {
    if (S().placementFile.empty()) return;
    if (!Window::Placement().Save(S().placementFile))
        Debug::LogError("window: cannot keep its place in " + S().placementFile);
}

void Destroy() {
    KeepPlacement();
    // The renderer's device holds textures of this window's renderer: it goes first.
    Renderer::OnWindowClosing();
    S().device->Close();
    // A window opened later writes no placement until KeepPlacementIn is called again.
    S().placementFile.clear();
}

// The engine walks its module list while it shuts down, so the module closes
// the window but stays in the list (pumping nothing from then on).
class WindowModule final : public EngineModule {
public:
    void PollEvents() override { Window::PumpEvents(); }
    void Shutdown() override {
        // After Window::Close there is nothing left to destroy, so the check keeps it from running
        // twice.
        if (IsOpenNow()) Destroy();
    }
};

WindowModule module;
}  // namespace

bool Window::Open(const std::string& title, int width, int height) {
    if (IsOpenNow()) return true;
    // The device object outlives Close and a failed Open, and is used again by the next Open.
    if (!S().device) S().device = Backend::MakeWindowDevice();
    if (!S().device->Open(title, width, height)) return false;
    Engine::AddModule(&module);
    return true;
}

void Window::Close() {
    if (!IsOpenNow()) return;
    Engine::RemoveModule(&module);
    Destroy();
}

bool Window::IsOpen() { return IsOpenNow(); }
Vector2 Window::Size() { return IsOpenNow() ? S().device->Size() : Vector2(); }

std::unique_ptr<RenderDevice> Window::MakeRenderDevice() {
    return IsOpenNow() ? S().device->MakeRenderDevice() : nullptr;
}

void Window::PumpEvents() {
    if (IsOpenNow()) S().device->PumpEvents();
}

void Window::Place(const WindowPlacement& placement) {
    if (IsOpenNow()) S().device->Place(placement);
}

WindowPlacement Window::Placement() { return IsOpenNow() ? S().device->Placement() : WindowPlacement{}; }

void Window::KeepPlacementIn(const std::string& file) {
    // The file is remembered even when nothing can be loaded from it, so a first run still saves
    // its placement on closing.
    S().placementFile = file;
    if (auto placement = WindowPlacement::Load(file)) Place(*placement);
}

void Window::SetFullScreen(bool on) {
    if (IsOpenNow()) S().device->SetFullScreen(on);
}

bool Window::IsFullScreen() { return IsOpenNow() && S().device->IsFullScreen(); }
