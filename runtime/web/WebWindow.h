#pragma once
// WebWindow: the browser's WindowDevice, the page's canvas (WebGL) and its
// html5 events. One canvas per page: its state is the file's own.
#include <memory>
#include <string>

#include "runtime/window/WindowDevice.h"

class WebWindow final : public WindowDevice {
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
