#pragma once
// SdlWindow: the desktop's WindowDevice, an SDL2 window with its renderer.
// Window (runtime/window/Window.h) says what it does for the game; this file
// pair only speaks SDL.
#include <memory>
#include <string>

#include "runtime/window/WindowDevice.h"

// One SDL window per program: its state is the file's own.
class SdlWindow final : public WindowDevice {
public:
    bool Open(const std::string& title, int width, int height) override;
    void Close() override;
    bool IsOpen() const override;
    Vector2 Size() const override;
    std::unique_ptr<RenderDevice> MakeRenderDevice() override;
    void PumpEvents() override;
    void Place(const WindowPlacement& placement) override;
    WindowPlacement Placement() override;
    void SetFullScreen(bool on) override;
    bool IsFullScreen() const override;
};
