// The browser's WindowDevice: the page's canvas and its html5 events.
//
// The canvas fills the page; its drawing buffer is the page's CSS size times
// the device pixel ratio, followed every frame so a turned phone or a resized
// tab stays sharp, and the logical screen takes the page's shape as the
// desktop window's does (no bars on a tall phone). Touch fingers become fingers 1, 2, ... (by the browser's
// touch identifiers), the primary mouse button is finger 0, keys go in by
// their lower-case names. A page has no placement and no full-screen toggle
// of the game's own: those calls do nothing. A hidden tab cancels held fingers.
#include "runtime/web/WebWindow.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "runtime/core/Log.h"
#include "runtime/input/Input.h"
#include "runtime/render/Screen.h"
#include "runtime/web/WebGlRenderDevice.h"
#include "runtime/window/WindowMapping.h"
#include "runtime/window/WindowPlacement.h"

namespace {
constexpr const char* kCanvas = "#canvas";

struct State {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    bool mouseHeld = false;
    std::map<long, int> fingers;   // browser touch identifier -> the game's finger id
    int nextFinger = 1;
};

State& S() {
    static State s;
    return s;
}

Vector2 CssSize() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    return {(float)w, (float)h};
}

void FollowPageSize() {
    Vector2 css = CssSize();
    double ratio = emscripten_get_device_pixel_ratio();
    int w = std::max(1, (int)(css.x * ratio + 0.5)), h = std::max(1, (int)(css.y * ratio + 0.5));
    int cw = 0, ch = 0;
    emscripten_get_canvas_element_size(kCanvas, &cw, &ch);
    if (cw != w || ch != h) emscripten_set_canvas_element_size(kCanvas, w, h);
    WindowMapping::ScreenSize screen = WindowMapping::ScreenFor(w, h);
    if (screen.width != Screen::width() || screen.height != Screen::height()) Screen::SetSize(screen.width, screen.height);
}

WindowMapping Mapping() {
    int ow = 0, oh = 0;
    emscripten_get_canvas_element_size(kCanvas, &ow, &oh);
    return {CssSize(), {(float)ow, (float)oh}, {(float)Screen::width(), (float)Screen::height()}};
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    Vector2 at = Mapping().ToScreen({(float)e->targetX, (float)e->targetY});
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0 && !S().mouseHeld) {
        S().mouseHeld = true;
        Input::QueueFingerDown(0, at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && S().mouseHeld) {
        Input::QueueFingerMove(0, at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && S().mouseHeld) {
        S().mouseHeld = false;
        Input::QueueFingerUp(0, at);
    }
    return EM_TRUE;
}

// Handled touches are not turned into mouse events by the browser (the
// handler returns true, which prevents the default), so no finger counts twice.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    WindowMapping mapping = Mapping();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        Vector2 at = mapping.ToScreen({(float)t.targetX, (float)t.targetY});
        auto found = S().fingers.find(t.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (found != S().fingers.end()) continue;
            int id = S().nextFinger++;
            S().fingers[t.identifier] = id;
            Input::QueueFingerDown(id, at);
        } else if (found == S().fingers.end()) {
            continue;
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            Input::QueueFingerMove(found->second, at);
        } else {
            if (type == EMSCRIPTEN_EVENT_TOUCHEND) Input::QueueFingerUp(found->second, at);
            else Input::QueueFingerCancel(found->second);
            S().fingers.erase(found);
        }
    }
    return EM_TRUE;
}

// A hidden tab may never hear of the fingers' release: they are cancelled,
// so nothing stays held (and no click fires) behind the player's back.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (!e->hidden) return EM_FALSE;
    if (S().mouseHeld) Input::QueueFingerCancel(0);
    S().mouseHeld = false;
    for (auto& [identifier, id] : S().fingers) Input::QueueFingerCancel(id);
    S().fingers.clear();
    return EM_FALSE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
    std::string name = e->key;
    if (name == " ") name = "space";
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    Input::QueueKey(name);
    return EM_FALSE;   // the browser keeps its own keys (reload, zoom)
}
}  // namespace

bool WebWindow::Open(const std::string&, int, int) {
    if (S().context) return true;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_TRUE;   // screenshots read the last frame back
    S().context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (S().context <= 0) {
        Debug::LogError("window: this browser gives the page no WebGL");
        S().context = 0;
        return false;
    }
    FollowPageSize();
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    return true;
}

void WebWindow::Close() {
    if (!S().context) return;
    emscripten_webgl_destroy_context(S().context);
    S().context = 0;
}

bool WebWindow::IsOpen() const { return S().context != 0; }
std::unique_ptr<RenderDevice> WebWindow::MakeRenderDevice() { return WebGlRenderDevice::CreateForContext(S().context); }
Vector2 WebWindow::Size() const { return CssSize(); }
void WebWindow::PumpEvents() { FollowPageSize(); }   // the browser delivers events between frames
void WebWindow::Place(const WindowPlacement&) {}
WindowPlacement WebWindow::Placement() { return {}; }
void WebWindow::SetFullScreen(bool) {}
bool WebWindow::IsFullScreen() const { return false; }
