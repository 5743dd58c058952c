#pragma once
// Texture2D: pixels loaded from a PNG (or made in code), drawable by the renderer.
//   width() / height()
//   GetPixels() / SetPixels()   RGBA8, rows from the top
//   GetPixel(x, y)              one pixel as a colour, y counted from the top
//   Fill(color)                 every pixel the same colour
//   EncodeToPNG()               PNG bytes (three channels for an RGB24 texture)
//   format / mipChain           what a capture asked for: RGB24 pictures are opaque (alpha
//                               kept at 255); the mip chain is recorded, the 2D renderer
//                               draws at one size and makes none
//   LoadPNG(file)               null when the file is missing or not a PNG. Only the
//                               header is read here; the pixels are decoded on their
//                               first use (drawn, read or saved), so pictures a frame
//                               does not show cost the start nothing. A picture whose
//                               body turns out damaged then reads as clear pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Asset.h"
#include "runtime/core/Math.h"
#include "runtime/render/RenderDevice.h"

enum class TextureFormat { RGBA32, RGB24 };

class Texture2D : public Asset {
public:
    Texture2D(int w, int h);
    ~Texture2D() override;
    int width() const { return w; }
    int height() const { return h; }
    const std::vector<uint8_t>& GetPixels() const;
    void SetPixels(std::vector<uint8_t> rgba);   // marks the GPU copy stale
    Color GetPixel(int x, int y) const;
    void Fill(Color color);
    std::vector<uint8_t> EncodeToPNG() const;
    static std::unique_ptr<Texture2D> LoadPNG(const std::string& file);

    TextureFormat format = TextureFormat::RGBA32;
    bool mipChain = false;

    // Renderer backend: its own copy of the pixels.
    void* backendTexture = nullptr;
    bool backendStale = true;
    // The pixels made ready for the device ahead of time (PicturePrefetch), once;
    // empty when there are none or the pixels were read or changed first. The
    // texture's own pixels then stay in the file until something reads them.
    PreparedUpload TakePreparedUpload();
    // Whether TakePreparedUpload would wait for the picture's decoding ahead.
    bool DecodingAhead() const;

private:
    void DecodeIfPending() const;

    int w, h;
    // Filled from pendingFile on first use; both change only on the main thread.
    mutable std::vector<uint8_t> pixels;
    mutable std::string pendingFile;
};
