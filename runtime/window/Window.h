#pragma once
// Window: the desktop window (SDL2) and its event pump.
//
//   Window::Open(title, w, h)   a portrait, resizable window; 0 x 0 is the 720 x 1280
//                               logical screen scaled down to fit the display (450 x 800
//                               on most). Makes a hardware renderer, or a software one
//                               when there is none. Adds the event pump (frame step 1).
//                               False when no window can be made (no display).
//   Window::Close() / IsOpen()
//   Window::NativeRenderer()    the SDL_Renderer, untyped: for the render backend only
//   Window::PumpEvents()        what the module does each frame, before Input::BeginFrame
//
// Events become input: SDL touch fingers are fingers 1, 2, ... (see FingerIdMap);
// the left mouse button is finger 0 (press began, motion while held moved,
// release ended) and the mouse events SDL makes up from touches are ignored;
// positions are logical screen pixels from the bottom-left; keys go to
// Input::QueueKey by their lower-case SDL names; closing the window asks
// Application::Quit(). Pacing to the target frame rate is the app loop's.
#include <string>

#include "core/Math.h"

class Window {
public:
    static bool Open(const std::string& title = "Block Puzzle", int width = 0, int height = 0);
    static void Close();
    static bool IsOpen();
    static Vector2 Size();
    static void* NativeRenderer();
    static void PumpEvents();
};
