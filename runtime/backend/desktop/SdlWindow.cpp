#include "runtime/backend/desktop/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <vector>

#include "runtime/backend/desktop/MemoryPrefault.h"
#include "runtime/backend/desktop/SdlRenderDevice.h"
#include "runtime/backend/desktop/SdlStartMemory.h"
#include "runtime/backend/desktop/TtfLibrary.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/input/Input.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"
#include "runtime/window/FingerIdMap.h"
#include "runtime/window/GraphicsCard.h"
#include "runtime/window/Window.h"
#include "runtime/window/WindowMapping.h"
#include "runtime/window/WindowPlacement.h"

namespace {
struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool mouseHeld = false;
    FingerIdMap fingers;
    WindowRect windowed;   // the place and size out of full screen, kept while full screen
    std::unique_ptr<MemoryPrefault> pixelsMappedIn;   // the window's pixels, drawing in software
    bool pumpedOnce = false;
};

State& S() {
    static State s;
    return s;
}

WindowMapping Mapping() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(S().window, &ww, &wh);
    SDL_GetRendererOutputSize(S().renderer, &ow, &oh);
    return {{(float)ww, (float)wh}, {(float)ow, (float)oh}, {(float)Screen::width(), (float)Screen::height()}};
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return name;
}

void OnMouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID || !S().mouseHeld) return;
        Input::QueueFingerMove(0, Mapping().ToScreen({(float)e.motion.x, (float)e.motion.y}));
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    Vector2 at = Mapping().ToScreen({(float)e.button.x, (float)e.button.y});
    if (e.type == SDL_MOUSEBUTTONDOWN && !S().mouseHeld) {
        S().mouseHeld = true;
        Input::QueueFingerDown(0, at);
    } else if (e.type == SDL_MOUSEBUTTONUP && S().mouseHeld) {
        S().mouseHeld = false;
        Input::QueueFingerUp(0, at);
    }
}

void OnFinger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    Vector2 at = Mapping().NormalizedToScreen(f.x, f.y);
    if (e.type == SDL_FINGERDOWN) {
        Input::QueueFingerDown(S().fingers.Acquire(f.touchId, f.fingerId), at);
    } else if (e.type == SDL_FINGERMOTION) {
        int id = S().fingers.Find(f.touchId, f.fingerId);
        if (id > 0) Input::QueueFingerMove(id, at);
    } else {
        int id = S().fingers.Release(f.touchId, f.fingerId);
        if (id > 0) Input::QueueFingerUp(id, at);
    }
}

// A window that loses the focus may never hear of the fingers' release: they
// are cancelled, so nothing stays held (and no click fires) behind the player's back.
void CancelHeldFingers() {
    if (S().mouseHeld) Input::QueueFingerCancel(0);
    S().mouseHeld = false;
    for (int id : S().fingers.AllIds()) Input::QueueFingerCancel(id);
    S().fingers.Clear();
}

bool IsFullScreenNow() { return (SDL_GetWindowFlags(S().window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void RememberWindowedRect() {
    if (IsFullScreenNow() || (SDL_GetWindowFlags(S().window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
    WindowRect& r = S().windowed;
    SDL_GetWindowPosition(S().window, &r.x, &r.y);
    SDL_GetWindowSize(S().window, &r.w, &r.h);
}

// F11 and Alt+Enter belong to the window: the game never sees them.
bool IsFullScreenKey(const SDL_KeyboardEvent& k) {
    bool enter = k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER;
    return k.keysym.sym == SDLK_F11 || (enter && (k.keysym.mod & KMOD_ALT));
}

void Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelHeldFingers();
        if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            RememberWindowedRect();
        // The picture on screen may be gone: the next frame is drawn even if nothing moved.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Renderer::RedrawNextFrame();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: OnMouse(e); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: OnFinger(e); break;
    case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (IsFullScreenKey(e.key)) Window::SetFullScreen(!Window::IsFullScreen());
        else Input::QueueKey(KeyName(e.key.keysym.sym));
        break;
    default: break;
    }
}

void Destroy() {
    if (S().renderer) SDL_DestroyRenderer(S().renderer);
    if (S().window) SDL_DestroyWindow(S().window);
    S() = State{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::vector<WindowRect> Displays() {
    std::vector<WindowRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

Vector2 DisplayUsableSize() {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
    return {(float)r.w, (float)r.h};
}

// The logical screen takes the window's shape (WindowMapping::ScreenFor).
void FollowWindowShape() {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(S().renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    WindowMapping::ScreenSize screen = WindowMapping::ScreenFor(ow, oh);
    if (screen.width != Screen::width() || screen.height != Screen::height()) Screen::SetSize(screen.width, screen.height);
}

// SDL falls back to a driver that shows nothing when no display answers; a
// window there would run unseen for ever. Such a driver is taken only when
// asked for by name (the tests' dummy driver).
bool ShowsNothing(const char* driver) {
    if (!driver) return true;
    std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || name != asked;
}

// SDL's software renderer draws into the window's pixels in memory, which
// the first frame would fault in page by page: a thread maps them in while
// the first frame is made (MemoryPrefault). Not sooner: for as long as it
// maps them in it holds the address space's lock, and every thread that maps
// memory meanwhile waits for it, with every page fault queued behind that
// one. At the window's opening that was the pictures' decoders starting
// (their stacks, their pixels' blocks): the background's decoding then began
// two milliseconds later. Once the first frame begins they have begun too.
void MapInPixelsDrawnInSoftware() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(S().renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    SDL_Surface* pixels = SDL_GetWindowSurface(S().window);   // the renderer's own, made with it
    if (!pixels) return;
    S().pixelsMappedIn = std::make_unique<MemoryPrefault>();
    S().pixelsMappedIn->Start(pixels->pixels, (size_t)pixels->pitch * pixels->h);
}

// SDL_RENDER_DRIVER (SDL's own setting) names the renderer to use, if any.
const char* RendererAsked() { return SDL_GetHint(SDL_HINT_RENDER_DRIVER); }

// In software when asked to, or when nothing else was asked for and there is
// no graphics card to draw with (see GraphicsCard).
bool DrawsInSoftware() {
    const char* asked = RendererAsked();
    if (asked && *asked) return SDL_strcasecmp(asked, "software") == 0;
    if (GraphicsCard::Found()) return false;
    Debug::Log("window: no graphics card, drawing in software");
    return true;
}
}  // namespace

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (S().window) return true;
    // The first frame's text needs the fonts' library (SDL_ttf, which brings
    // SDL itself, FreeType, HarfBuzz and glib): opened here, while no other
    // thread exists, it takes about two milliseconds. On a thread beside the
    // pictures' decoding it took 4-14 (its mappings wait for theirs), and
    // every thread started meanwhile waited for the loader with it.
    TtfLibrary::OpenAhead();
    SdlStartMemory::Install();   // before any other thread; the first frame's large surfaces, mapped in ahead
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("window: ") + SDL_GetError());
        return false;
    }
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
        const char* driver = SDL_GetCurrentVideoDriver();
        Debug::LogError(std::string("window: no display (SDL chose the \"") + (driver ? driver : "") +
                        "\" video driver, which shows nothing)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    if (width <= 0 || height <= 0) {
        Vector2 size = WindowMapping::DefaultWindowSize({(float)Screen::width(), (float)Screen::height()},
                                                        DisplayUsableSize());
        width = (int)size.x, height = (int)size.y;
    }
    S().window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!S().window) {
        Debug::LogError(std::string("window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Drawing in software, the software renderer is made at once: trying a
    // hardware one first loads the whole graphics stack for nothing.
    if (DrawsInSoftware()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");   // the window's pixels stay in memory too
        S().renderer = SDL_CreateRenderer(S().window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        S().renderer = SDL_CreateRenderer(S().window, -1, SDL_RENDERER_ACCELERATED);
        if (!S().renderer) {
            Debug::Log(std::string("window: no hardware renderer (") + SDL_GetError() + "), drawing in software");
            S().renderer = SDL_CreateRenderer(S().window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!S().renderer) {
        Debug::LogError(std::string("window renderer: ") + SDL_GetError());
        Destroy();
        return false;
    }
    SDL_SetWindowMinimumSize(S().window, 90, 160);
    FollowWindowShape();
    RememberWindowedRect();
    // SDL answers the window's first events here, while the program has no
    // other thread: taking the focus it releases the pointer's and the
    // keyboard's grabs and reads the keyboard's state, a dozen round trips to
    // the display. Once the pictures' decoders run, each answer wakes this
    // thread a millisecond or more late, and the first frame's pump took 1-4
    // ms. The events stay in SDL's queue: the first frame sees them as before.
    SDL_PumpEvents();
    return true;
}

void SdlWindow::Place(const WindowPlacement& wanted) {
    if (!S().window) return;
    WindowPlacement p = wanted.FitToDisplays(Displays());
    // Each resize and move waits for the display to answer, round trip after
    // round trip: a window that opened where it was kept is left alone.
    WindowRect now;
    SDL_GetWindowPosition(S().window, &now.x, &now.y);
    SDL_GetWindowSize(S().window, &now.w, &now.h);
    bool there = now.x == p.rect.x && now.y == p.rect.y && now.w == p.rect.w && now.h == p.rect.h;
    if (!there) {
        SDL_SetWindowSize(S().window, p.rect.w, p.rect.h);
        SDL_SetWindowPosition(S().window, p.rect.x, p.rect.y);
    }
    S().windowed = p.rect;
    if (p.fullScreen) SetFullScreen(true);
}

WindowPlacement SdlWindow::Placement() {
    WindowPlacement p;
    if (!S().window) return p;
    RememberWindowedRect();
    p.rect = S().windowed;
    p.fullScreen = IsFullScreenNow();
    return p;
}

bool SdlWindow::IsFullScreen() const { return S().window && IsFullScreenNow(); }

void SdlWindow::SetFullScreen(bool on) {
    if (!S().window || on == IsFullScreenNow()) return;
    if (on) RememberWindowedRect();
    if (SDL_SetWindowFullscreen(S().window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug::LogError(std::string("window: full screen: ") + SDL_GetError());
        return;
    }
    Debug::Log(on ? "window: full screen" : "window: windowed");
}

void SdlWindow::Close() {
    if (S().window) Destroy();
}

bool SdlWindow::IsOpen() const { return S().window != nullptr; }

std::unique_ptr<RenderDevice> SdlWindow::MakeRenderDevice() { return SdlRenderDevice::CreateForWindow(S().renderer); }

Vector2 SdlWindow::Size() const {
    int w = 0, h = 0;
    if (S().window) SDL_GetWindowSize(S().window, &w, &h);
    return {(float)w, (float)h};
}

void SdlWindow::PumpEvents() {
    if (!S().window) return;
    if (!S().pumpedOnce) {   // the first frame begins
        S().pumpedOnce = true;
        MapInPixelsDrawnInSoftware();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    FollowWindowShape();
}
