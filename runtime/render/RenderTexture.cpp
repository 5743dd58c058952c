/*
 * Keeps an off-screen target's size and the pixels last read back from it.
 */
#include "runtime/render/RenderTexture.h"

#include "runtime/render/RenderDevice.h"
#include "runtime/render/Texture2D.h"

RenderTexture::RenderTexture(int width, int height) : w(width < 1 ? 1 : width), h(height < 1 ? 1 : height) {}

RenderTexture::~RenderTexture() {
    if (backendTarget)
        if (RenderDevice* device = RenderDevice::Current()) device->ForgetTarget(*this);
}

std::vector<uint8_t> RenderTexture::ReadPixels() const { return lastPixels; }

std::unique_ptr<Texture2D> RenderTexture::ToTexture() const {
    auto t = std::make_unique<Texture2D>(w, h);
    // SetPixels pads to the full size, so an empty lastPixels gives a fully clear texture.
    t->SetPixels(lastPixels);
    return t;
}
