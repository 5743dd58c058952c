/*
 * Holds the canvas and turns it into a PNG file. Painting accumulates in premultiplied floats, and
 * nothing is rounded to bytes until WritePng calls ToBytes, which divides the alpha out again and
 * lets BleedColours fill the transparent surroundings. The encoded picture is gathered in memory
 * first, because PngSplit may still insert a chunk before the bytes go to disk.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "PngSplit.h"

#include <stb/stb_image_write.h>

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

// Pixels outside the canvas are ignored, so callers may paint across its edges. The straight
// colour is multiplied by its final alpha here, which keeps the store premultiplied: white at half
// coverage on an empty pixel leaves 0.5 in all four channels.
void Image::BlendOver(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    Color& d = pixels[Index(x, y)];
    float keep = 1.0f - a;
    d.r = color.r * a + d.r * keep;
    d.g = color.g * a + d.g * keep;
    d.b = color.b * a + d.b * keep;
    d.a = a + d.a * keep;
}

void Image::AddOrderedDither() {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color& p = pixels[Index(x, y)];
            // The pattern value becomes a shift between -0.47 and +0.47 of an 8-bit step,
            // averaging zero over each 4 x 4 block. Scaling by alpha matches the premultiplied
            // store: ToBytes divides it out again, and empty pixels stay untouched.
            float shift = ((bayer[y % 4][x % 4] + 0.5f) / 16.0f - 0.5f) / 255.0f * p.a;
            p.r += shift;
            p.g += shift;
            p.b += shift;
        }
    }
}

namespace {

// Clamping comes first because dithering can push a channel slightly below 0 or above 1, which
// would not fit a byte.
unsigned char ToByte(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Fills the colour of transparent pixels from painted neighbours, ring by ring.
void BleedColours(std::vector<unsigned char>& rgba, int width, int height) {
    std::vector<char> known(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] != 0;
    // Each pass extends the colour by one pixel, so it reaches six pixels from the painted area.
    // Alpha stays 0 throughout.
    for (int pass = 0; pass < 6; ++pass) {
        // Newly filled pixels are marked in a copy, so they serve as sources only from the next
        // pass on; otherwise colour would smear along the scan direction within one pass.
        std::vector<char> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                size_t i = static_cast<size_t>(y) * width + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        size_t n = static_cast<size_t>(ny) * width + nx;
                        if (!known[n]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += rgba[n * 4 + c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                // Adding half the count rounds to nearest: a sum of 5 over 3 neighbours gives 2,
                // not 1.
                for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = static_cast<unsigned char>((sum[c] + count / 2) / count);
                next[i] = 1;
            }
        }
        known.swap(next);
    }
}

}  // namespace

std::vector<unsigned char> Image::ToBytes() const {
    std::vector<unsigned char> rgba(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color& p = pixels[i];
        unsigned char a = ToByte(p.a);
        rgba[i * 4 + 3] = a;
        // An alpha such as 0.001 also rounds to 0. Skipping it avoids dividing by zero, and
        // BleedColours then treats the pixel as unpainted.
        if (a == 0) continue;
        rgba[i * 4 + 0] = ToByte(p.r / p.a);
        rgba[i * 4 + 1] = ToByte(p.g / p.a);
        rgba[i * 4 + 2] = ToByte(p.b / p.a);
    }
    BleedColours(rgba, width, height);
    return rgba;
}

bool Image::WritePng(const std::string& path) const {
    std::vector<unsigned char> rgba = ToBytes();
    // Rows unfiltered: zlib finds the art's runs by itself, and an unfiltered
    // row costs the reader nothing to undo.
    stbi_write_force_png_filter = 0;
    // Sets the row layout that AddChunk relies on, so it has to come before the encoding.
    PngSplit::BeginPicture(width, height);
    std::vector<unsigned char> png;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<unsigned char*>(data);
        static_cast<std::vector<unsigned char>*>(context)->insert(
            static_cast<std::vector<unsigned char>*>(context)->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) return false;
    PngSplit::AddChunk(png);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // The file is closed even after a short write, and a failing close counts as failure because
    // buffered bytes may be written only then.
    return std::fclose(file) == 0 && written;
}
