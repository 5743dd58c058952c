#pragma once
// WindowDevice: what Window needs from a backend's window (made by
// Backend::MakeWindowDevice; the desktop's is SdlWindow, the browser's WebWindow).
//
//   Open(title, w, h)    false when no window can be made (logged); 0 x 0 is the backend's default size
//   Close()              frees the window; the renderer's device is gone by then
//   IsOpen() / Size()    the window in the units its events use
//   MakeRenderDevice()   the RenderDevice that draws into the open window (null when it cannot)
//   PumpEvents()         turns the events since the last frame into input (Input::Queue...)
//                        and keeps the logical screen (Screen) following the window
//   Place / Placement    where the window stands (a WindowPlacement fitted to this run's displays)
//   SetFullScreen / IsFullScreen
// A backend whose window has no place of its own (a page's canvas) ignores
// Place and reports an empty placement.
#include <memory>
#include <string>

#include "runtime/core/Math.h"
#include "runtime/window/WindowPlacement.h"

class RenderDevice;

class WindowDevice {
public:
    virtual ~WindowDevice() = default;

    virtual bool Open(const std::string& title, int width, int height) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual Vector2 Size() const = 0;
    virtual std::unique_ptr<RenderDevice> MakeRenderDevice() = 0;
    virtual void PumpEvents() = 0;
    virtual void Place(const WindowPlacement& placement) = 0;
    virtual WindowPlacement Placement() = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual bool IsFullScreen() const = 0;
};
