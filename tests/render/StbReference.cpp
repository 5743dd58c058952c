/*
 * Decodes PNG bytes in memory with a private build of stb_image; the vector form passes its data
 * and size to the pointer form, which copies the pixels out.
 */
#include "tests/render/StbReference.h"

// A copy of stb's decoder of its own, static, beside the game's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

StbDecoded StbReference::Decode(const std::vector<uint8_t>& png) { return Decode(png.data(), png.size()); }

StbDecoded StbReference::Decode(const uint8_t* png, size_t size) {
    StbDecoded out;
    int channels = 0, w = 0, h = 0;
    // The 4 asks for RGBA whatever the file holds, which the w * h * 4 copy relies on; channels
    // receives the file's own count.
    stbi_uc* data = stbi_load_from_memory(png, (int)size, &w, &h, &channels, 4);
    if (!data) return out;
    out.width = w, out.height = h;
    out.rgba.assign(data, data + (size_t)w * h * 4);
    stbi_image_free(data);
    return out;
}
