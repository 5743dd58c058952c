#pragma once
// SdlRenderDevice: the RenderDevice made with SDL2's 2D renderer.
//   SdlRenderDevice::CreateSoftware(w, h)    draws into memory: headless runs, tests, benchmarks
//   SdlRenderDevice::CreateForWindow(r)      draws with the window's SDL_Renderer (passed untyped,
//                                            so this header stays free of SDL)
#include <memory>

#include "runtime/render/RenderDevice.h"

class SdlRenderDevice {
public:
    static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height);
    static std::unique_ptr<RenderDevice> CreateForWindow(void* sdlRenderer);
};
