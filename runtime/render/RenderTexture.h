#pragma once
// RenderTexture: an off-screen target a camera can draw into.
//   RenderTexture(w, h)   a target of that many pixels
//   ReadPixels()          RGBA8 rows from the top, after a Camera::Render into it
//   ToTexture()           a Texture2D copy (for a raw image or a PNG)
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Asset.h"

class Texture2D;

class RenderTexture : public Asset {
public:
    RenderTexture(int w, int h);
    ~RenderTexture() override;
    int width() const { return w; }
    int height() const { return h; }
    std::vector<uint8_t> ReadPixels() const;
    std::unique_ptr<Texture2D> ToTexture() const;

    void* backendTarget = nullptr;   // renderer backend's target
    std::vector<uint8_t> lastPixels;  // filled by the renderer after a render

private:
    int w, h;
};
