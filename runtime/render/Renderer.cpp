#include "runtime/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/backend/Backend.h"
#include "runtime/core/Log.h"
#include "runtime/engine/Engine.h"
#include "runtime/render/Camera.h"
#include "runtime/render/FrameSignature.h"
#include "runtime/render/PicturePrefetch.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/RenderTexture.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SpritePass.h"
#include "runtime/system/FrameTimeLog.h"
#include "runtime/ui/CanvasPass.h"
#include "runtime/window/Window.h"

namespace {
struct State {
    std::unique_ptr<RenderDevice> device;
    bool installed = false;
    bool headless = true;
    int frames = 0;
    bool skipUnchanged = false;    // a frame that would look as the last one is not drawn (windows)
    bool redrawWanted = true;      // the window's picture was lost (shown, exposed, resized)
    uint64_t lastSignature = 0;
    int framesSkipped = 0;
    int deviceW = 0, deviceH = 0;
    std::string pendingScreenshot;
};

State& S() {
    static State s;
    return s;
}

Vector2 LogicalSize() { return {(float)Screen::width(), (float)Screen::height()}; }

void DropDevice() {
    S().device.reset();
    RenderDevice::SetCurrent(nullptr);
}

bool MakeMemoryDevice() {
    DropDevice();
    S().device = Backend::MakeMemoryRenderDevice(Screen::width(), Screen::height());
    S().deviceW = Screen::width(), S().deviceH = Screen::height();
    S().headless = true;
    RenderDevice::SetCurrent(S().device.get());
    return S().device != nullptr;
}

// The canvases by sortingOrder, with the overlay cameras' sprites between
// them by depth; `screen` is the size the canvases are laid out for.
void DrawCanvasesAndOverlays(RenderDevice& d, Vector2 screen) {
    std::vector<Camera*> overlays = Camera::Overlays();
    size_t next = 0;
    auto drawOverlaysBelow = [&](int canvasOrder) {
        for (; next < overlays.size() && overlays[next]->depth < canvasOrder; ++next) SpritePass::Draw(d, *overlays[next], screen);
    };
    CanvasPass::DrawAll(d, screen, drawOverlaysBelow);
    drawOverlaysBelow(INT32_MAX);
}

// Draws the world and the canvases into the device's current target; `view`
// maps the logical screen onto it.
void DrawScene(RenderDevice& d, const RenderView& view, bool letterboxed) {
    Camera* cam = Camera::main();
    Color background = cam ? cam->backgroundColor : Color::black();
    Vector2 logical = LogicalSize();
    if (letterboxed) {
        d.Clear(Color::black());
        d.SetView(view, true);
        DrawQuad fill;
        fill.w = logical.x, fill.h = logical.y;
        fill.color = background;
        d.Draw(fill);
    } else {
        d.Clear(background);
        d.SetView(view, false);
    }
    if (cam && !cam->targetTexture) SpritePass::Draw(d, *cam, logical);
    DrawCanvasesAndOverlays(d, logical);
}

// The engine walks its module list while it shuts down, so Shutdown frees
// the device but leaves the module in the list (it then draws nothing).
class RendererModule final : public EngineModule {
public:
    void Render() override {
        if (!S().installed) return;
        Renderer::RenderFrame();
        for (Camera* camera : Camera::WithOwnTargets()) Renderer::RenderCamera(*camera);
    }
    bool WantsRender() override { return S().installed && !Camera::WithOwnTargets().empty(); }
    void Shutdown() override {
        S().installed = false;
        S().pendingScreenshot.clear();
        DropDevice();
    }
};

RendererModule module;
}  // namespace

bool Renderer::Install(bool headless) {
    if (S().installed) Uninstall();
    bool made = false;
    if (!headless) {
        DropDevice();
        S().device = Window::MakeRenderDevice();
        S().headless = false;
        RenderDevice::SetCurrent(S().device.get());
        made = S().device != nullptr;
        if (!made) Debug::LogError("renderer: no window to draw into; drawing into memory instead");
    }
    // Headless frames draw only for a screenshot: the memory device (a whole
    // screen of pixels) is made by the first frame that draws, not at start.
    if (!made && headless) {
        DropDevice();
        S().headless = true;
        made = true;
    }
    if (!made) made = MakeMemoryDevice();
    if (!made) return false;
    Engine::AddModule(&module);
    S().installed = true;
    S().frames = 0;
    S().framesSkipped = 0;
    // Headless frames are drawn only when a screenshot wants them: always drawn then.
    S().skipUnchanged = !S().headless;
    S().redrawWanted = true;
    return true;
}

void Renderer::Uninstall() {
    PicturePrefetch::Finish();   // a start that ended before its first frame was drawn
    Engine::RemoveModule(&module);
    S().installed = false;
    S().pendingScreenshot.clear();
    DropDevice();
    S().headless = true;
}

void Renderer::OnWindowClosing() {
    if (S().headless) return;
    DropDevice();
    S().headless = true;   // a memory device is made on next use
}

bool Renderer::IsInstalled() { return S().installed; }
bool Renderer::IsHeadless() { return S().headless; }
int Renderer::framesRendered() { return S().frames; }
int Renderer::framesSkipped() { return S().framesSkipped; }
void Renderer::SetSkipUnchangedFrames(bool on) { S().skipUnchanged = on; }
void Renderer::RedrawNextFrame() { S().redrawWanted = true; }

RenderDevice* Renderer::Device() {
    bool sizeChanged = S().headless && (S().deviceW != Screen::width() || S().deviceH != Screen::height());
    if (!S().device || sizeChanged) MakeMemoryDevice();
    return S().device.get();
}

void Renderer::RenderFrame() {
    RenderDevice* d = Device();
    if (!d) return;
    bool mayskip = S().skipUnchanged && S().pendingScreenshot.empty();
    if (mayskip) {
        FrameSignature signature(d->OutputSize());
        DrawFrameInto(signature);
        bool same = signature.Value() == S().lastSignature && !S().redrawWanted;
        S().lastSignature = signature.Value();
        S().redrawWanted = false;
        if (same) {
            ++S().framesSkipped;
            return;
        }
    }
    d->BeginScreen();
    DrawFrameInto(*d);
    d->Present();
    if (!S().headless) FrameTimeLog::Presented();
    if (++S().frames == 1) PicturePrefetch::Finish();   // the first scene's pictures are in
    if (!S().pendingScreenshot.empty()) {
        std::string file = std::move(S().pendingScreenshot);
        S().pendingScreenshot.clear();
        if (!SaveScreenshot(file)) Debug::LogError("screenshot: cannot write " + file);
    }
}

void Renderer::DrawFrameInto(RenderDevice& device) {
    Vector2 out = device.OutputSize(), logical = LogicalSize();
    bool letterboxed = out.x != logical.x || out.y != logical.y;
    DrawScene(device, RenderView::Fit(logical.x, logical.y, out.x, out.y), letterboxed);
}

void Renderer::RenderCamera(Camera& camera) {
    if (!camera.targetTexture) {
        RenderFrame();
        return;
    }
    RenderDevice* d = Device();
    if (!d) return;
    RenderTexture& target = *camera.targetTexture;
    d->BeginTexture(target);
    d->SetView(RenderView{}, false);   // one to one into the target, whatever view the screen used
    d->Clear(camera.backgroundColor);
    Vector2 size{(float)target.width(), (float)target.height()};
    if (camera.drawsWorld) SpritePass::Draw(*d, camera, size);
    // The canvases are laid out as on a screen of the target's size, so a
    // picture of another shape shows the UI as a phone of that shape does.
    // The device was taken above: the size change cannot make a new one.
    int screenW = Screen::width(), screenH = Screen::height();
    Screen::SetSize(target.width(), target.height());
    if (camera.drawsScreenCanvases) DrawCanvasesAndOverlays(*d, size);
    CanvasPass::DrawAll(*d, size, nullptr, &camera);
    Screen::SetSize(screenW, screenH);
    target.lastPixels = d->ReadPixels();
    d->BeginScreen();
}

std::vector<uint8_t> Renderer::CaptureScreen() {
    RenderDevice* d = Device();
    if (!d) return {};
    if (!d->HasWindow()) {
        if (S().frames == 0) RenderFrame();
        d->BeginScreen();
        return d->ReadPixels();
    }
    // A window's back buffer is gone once shown: draw the frame again off-screen.
    d->BeginCapture(Screen::width(), Screen::height());
    DrawScene(*d, RenderView{}, false);
    std::vector<uint8_t> pixels = d->ReadPixels();
    d->BeginScreen();
    return pixels;
}

bool Renderer::SaveScreenshot(const std::string& file) {
    std::vector<uint8_t> pixels = CaptureScreen();
    if (pixels.empty()) return false;
    return PngCodec::WriteFile(file, pixels, Screen::width(), Screen::height());
}

void Renderer::RequestScreenshot(const std::string& file) {
    if (!S().installed) {
        if (!SaveScreenshot(file)) Debug::LogError("screenshot: cannot write " + file);
        return;
    }
    S().pendingScreenshot = file;
    Engine::RequestRenderThisFrame();
}
