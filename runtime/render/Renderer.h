#pragma once
// Renderer: draws the frame at step 7 — the main camera's background colour,
// its sprites (sortingOrder, then creation order), then the UI canvases by
// sortingOrder — and takes screenshots.
//
// Installing (the app, once at start-up):
//   Renderer::Install(headless)   adds the drawing module; headless draws into memory
//                                 (the backend's memory device, no display needed), otherwise
//                                 into the window (Window::Open first; without a window it
//                                 falls back to memory). False when nothing could be made.
//   Renderer::Uninstall()         removes it and frees the device (tests' teardown)
//   Renderer::IsInstalled() / IsHeadless()
//   Renderer::OnWindowClosing()   the window is going: its device is freed and later
//                                 frames draw into memory
// Headless runs draw only when asked: the app calls Engine::SetRenderEveryFrame(false)
// and Engine::RequestRenderThisFrame() in the frames that take a screenshot.
//
// Drawing now:
//   Renderer::RenderFrame()           the screen, as the module does at step 7
//   Renderer::RenderCamera(camera)    into camera.targetTexture (read back into its lastPixels)
//   Renderer::DrawFrameInto(device)   the screen's picture into another device, as RenderFrame
//                                     draws it (a recorder: the drawing benchmark), not presented
//   Renderer::framesRendered() / framesSkipped()
//
// A quiet window: each window frame is first summed up (FrameSignature); one
// that would look exactly as the frame on screen is not drawn, so an idle
// window costs almost nothing, and the first frame that changes (a touch, a
// motion, a counting score) is drawn at once.
//   Renderer::SetSkipUnchangedFrames(on)   on when installed for a window, off headless (after Install)
//   Renderer::RedrawNextFrame()            the window lost its picture (exposed, resized, shown)
//
// Screenshots (always the 720 x 1280 logical screen, whatever the window's size):
//   Renderer::CaptureScreen()         RGBA8 rows from the top of the last drawn frame
//                                     (a window redraws it off-screen to read it)
//   Renderer::SaveScreenshot(file)    the same as a PNG file; false when it cannot be written
//   Renderer::RequestScreenshot(file) saved right after the next frame is drawn
#include <cstdint>
#include <string>
#include <vector>

class Camera;
class RenderDevice;

class Renderer {
public:
    static bool Install(bool headless);
    static void Uninstall();
    static bool IsInstalled();
    static bool IsHeadless();
    static void OnWindowClosing();

    static void RenderFrame();
    static void RenderCamera(Camera& camera);
    static void DrawFrameInto(RenderDevice& device);
    static int framesRendered();
    static int framesSkipped();
    static void SetSkipUnchangedFrames(bool on);
    static void RedrawNextFrame();

    static std::vector<uint8_t> CaptureScreen();
    static bool SaveScreenshot(const std::string& file);
    static void RequestScreenshot(const std::string& file);

    // The device textures go to; a memory one is made on first use when none is installed.
    static RenderDevice* Device();
};
