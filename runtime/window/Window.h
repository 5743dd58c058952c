#pragma once
// Window: the game's window and its event pump, on the backend's WindowDevice
// (Backend::MakeWindowDevice: an SDL2 window on the desktop, the page's canvas
// in a browser). What follows is the desktop's window; a page has no place or
// full-screen toggle of the game's own.
//
//   Window::Open(title, w, h)   a portrait, resizable window; 0 x 0 is the 720 x 1280
//                               logical screen scaled down to fit the display (450 x 800
//                               on most). Makes a hardware renderer, or a software one
//                               when there is none; at once, with no graphics stack loaded,
//                               when SDL_RENDER_DRIVER=software or when no renderer is named
//                               and there is no graphics card (GraphicsCard). Adds the event
//                               pump (frame step 1).
//                               False when no window can be made (no display), also
//                               when SDL would fall back to a driver that shows nothing
//                               (offscreen, dummy) that SDL_VIDEODRIVER did not name.
//                               The logical screen (Screen) follows the window's shape:
//                               at least 720 x 1280, one side matching, every frame.
//   Window::Close() / IsOpen()
//   Window::MakeRenderDevice()  the RenderDevice drawing into the open window (for Renderer)
//   Window::PumpEvents()        what the module does each frame, before Input::BeginFrame
//   Window::Place(placement)    puts the window where a WindowPlacement says (made to fit the
//                               displays of this run); Placement() is where it is now
//   Window::KeepPlacementIn(file)   places the window as the file says and writes its
//                               placement there when the window closes
//   Window::SetFullScreen(on) / IsFullScreen()   full screen on the window's display; F11
//                               and Alt+Enter toggle it (those keys never reach the game)
//
// Closing (Close, or the engine shutting down) keeps the placement first, then
// lets the renderer drop its device, then frees the window.
//
// Events become input: SDL touch fingers are fingers 1, 2, ... (see FingerIdMap);
// the left mouse button is finger 0 (press began, motion while held moved,
// release ended) and the mouse events SDL makes up from touches are ignored;
// positions are logical screen pixels from the bottom-left; keys go to
// Input::QueueKey by their lower-case SDL names; closing the window asks
// Application::Quit(). Pacing to the target frame rate is the app loop's.
#include <memory>
#include <string>

#include "runtime/core/Math.h"

class RenderDevice;
struct WindowPlacement;

class Window {
public:
    static bool Open(const std::string& title = "Block Puzzle", int width = 0, int height = 0);
    static void Close();
    static bool IsOpen();
    static Vector2 Size();
    static std::unique_ptr<RenderDevice> MakeRenderDevice();
    static void PumpEvents();
    static void Place(const WindowPlacement& placement);
    static WindowPlacement Placement();
    static void KeepPlacementIn(const std::string& file);
    static void SetFullScreen(bool on);
    static bool IsFullScreen();
};
