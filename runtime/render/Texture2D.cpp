/*
 * Holds a picture's RGBA bytes, decoding a PNG only when its pixels are first needed. A loaded
 * texture starts with its size and a pending file name; while that name is set, the pixel buffer
 * is not yet filled. Reads go through DecodeIfPending, whereas full overwrites just drop the name.
 * Writes also mark the backend's copy as stale.
 */
#include "runtime/render/Texture2D.h"

#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/render/PicturePrefetch.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/RenderDevice.h"

Texture2D::Texture2D(int width, int height)
    : w(width < 0 ? 0 : width), h(height < 0 ? 0 : height), pixels((size_t)w * h * 4, 0) {}

Texture2D::~Texture2D() {
    if (backendTexture)
        if (RenderDevice* device = RenderDevice::Current()) device->ForgetTexture(*this);
}

const std::vector<uint8_t>& Texture2D::GetPixels() const {
    DecodeIfPending();
    return pixels;
}

void Texture2D::SetPixels(std::vector<uint8_t> rgba) {
    // Dropping the pending file first keeps a later read from decoding it over these new pixels.
    pendingFile.clear();
    // A short buffer is padded with clear pixels rather than read past its end.
    rgba.resize((size_t)w * h * 4, 0);
    pixels = std::move(rgba);
    backendStale = true;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return Color::clear();
    DecodeIfPending();
    // Rows lie one after another at four bytes a pixel: in a picture 10 wide, (3, 2) starts at
    // byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels[((size_t)y * w + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::Fill(Color c) {
    auto byte = [](float v) { return (uint8_t)std::lround(Mathf::Clamp01(v) * 255.0f); };
    uint8_t rgba[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    if (!pendingFile.empty()) {   // every pixel is overwritten: no need to decode
        pendingFile.clear();
        // The buffer of a picture not yet decoded is empty, so it needs its full size before the
        // loop below can fill it.
        pixels.assign((size_t)w * h * 4, 0);
    }
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
    backendStale = true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    DecodeIfPending();
    return format == TextureFormat::RGB24 ? PngCodec::EncodeRgb(pixels, w, h) : PngCodec::Encode(pixels, w, h);
}

std::unique_ptr<Texture2D> Texture2D::LoadPNG(const std::string& file) {
    int width = 0, height = 0;
    if (!PngCodec::ReadSize(file, width, height)) return nullptr;
    // Starting at 0 x 0 avoids allocating pixels now. Only the size is read here, so damaged
    // picture data shows up at the first decode, not as a null result.
    auto t = std::make_unique<Texture2D>(0, 0);
    t->w = width;
    t->h = height;
    t->pendingFile = file;
    return t;
}

// A prepared upload whose size differs from this texture's is discarded, and the caller gets an
// empty one. The pending file name stays, so the pixels can still be decoded later.
PreparedUpload Texture2D::TakePreparedUpload() {
    PreparedUpload ready;
    int width = 0, height = 0;
    // Only while the pixels are still their file's; they stay there until read.
    if (!pendingFile.empty() && PicturePrefetch::Take(pendingFile, ready, width, height) && (width != w || height != h))
        ready = {};
    return ready;
}

bool Texture2D::DecodingAhead() const {
    return !pendingFile.empty() && PicturePrefetch::BeingDecoded(pendingFile);
}

void Texture2D::DecodeIfPending() const {
    if (pendingFile.empty()) return;
    int width = 0, height = 0;
    pixels = PngCodec::Decode(pendingFile, width, height);
    // A failed or mismatched decode becomes clear pixels of the size already announced, so
    // indexing by w and h stays in range. Clearing the name afterwards means the file is not tried
    // again.
    if (width != w || height != h || pixels.size() != (size_t)w * h * 4) {
        Debug::LogError("Picture " + pendingFile + " could not be read; it shows as clear pixels");
        pixels.assign((size_t)w * h * 4, 0);
    }
    pendingFile.clear();
}
