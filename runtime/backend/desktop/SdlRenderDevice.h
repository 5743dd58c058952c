#pragma once
// SdlRenderDevice: the RenderDevice made with SDL2's 2D renderer.
//   SdlRenderDevice::CreateSoftware(w, h)    draws into memory: headless runs, tests, benchmarks
//   SdlRenderDevice::CreateForWindow(r)      draws with the window's SDL_Renderer (passed untyped,
//                                            so this header stays free of SDL)
//   SdlRenderDevice::PrepareUpload(rgba, w, h)   the pixels as its textures hold them (ARGB8888)
//                                            and whether all are opaque, in new memory
//   SdlRenderDevice::PrepareRow(rgba, n, out)    the same for n pixels written to `out` (which
//                                            may be `rgba`); the AND of their alphas. Both are
//                                            safe on any thread
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/render/RenderDevice.h"

class SdlRenderDevice {
public:
    static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height);
    static std::unique_ptr<RenderDevice> CreateForWindow(void* sdlRenderer);
    static PreparedUpload PrepareUpload(const std::vector<uint8_t>& rgba, int width, int height);
    static uint8_t PrepareRow(const uint8_t* rgba, size_t count, uint8_t* out);
};
