#pragma once
// WebGlRenderDevice: the browser's RenderDevice, on WebGL 1 (off-screen
// targets are framebuffers; read-back flips rows).
//   WebGlRenderDevice::CreateForContext(context)   draws into the canvas's WebGL context
//                                                  (passed untyped, so this header stays free of emscripten)
// The browser always has its canvas: there is no drawing into memory alone.
#include <cstdint>
#include <memory>

#include "runtime/render/RenderDevice.h"

class WebGlRenderDevice {
public:
    static std::unique_ptr<RenderDevice> CreateForContext(intptr_t context);
};
