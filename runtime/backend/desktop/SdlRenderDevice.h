#pragma once
// SdlRenderDevice: the RenderDevice made with SDL2's 2D renderer.
//   SdlRenderDevice::CreateSoftware(w, h)    draws into memory: headless runs, tests, benchmarks
//   SdlRenderDevice::CreateForWindow(r)      draws with the window's SDL_Renderer (passed untyped,
//                                            so this header stays free of SDL)
//   SdlRenderDevice::PrepareUpload(rgba, w, h[, into])   the pixels as its textures hold them
//                                            (ARGB8888) and whether all are opaque; safe on any
//                                            thread. Written into `into` when given (w * h * 4
//                                            bytes, e.g. the decoder's own), else into new memory
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/render/RenderDevice.h"

class SdlRenderDevice {
public:
    static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height);
    static std::unique_ptr<RenderDevice> CreateForWindow(void* sdlRenderer);
    static PreparedUpload PrepareUpload(const std::vector<uint8_t>& rgba, int width, int height,
                                        MallocBytes into = nullptr);
};
