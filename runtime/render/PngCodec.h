#pragma once
// PngCodec: PNG files to and from RGBA8 pixels (rows from the top).
//   PngCodec::Decode(file, w, h)        pixels, empty when the file is missing or not a picture
//   PngCodec::Decode(file, w, h, &own)  the same, and the decoder's own buffer of the same
//                                       w * h * 4 bytes, for the caller to reuse
//   PngCodec::ReadSize(file, w, h)      the picture's size from its header alone; false as Decode
//   PngCodec::Encode(rgba, w, h)        PNG bytes
//   PngCodec::WriteFile(file, rgba, w, h)   false when the file cannot be written
//   PngCodec::EncodeRgb / WriteRgbFile      the same without the alpha channel (8-bit RGB),
//                                           for pictures that must be opaque (store listings)
// Plain C image code with no platform part, so a browser build keeps it.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/render/MallocBytes.h"

class PngCodec {
public:
    static std::vector<uint8_t> Decode(const std::string& file, int& width, int& height,
                                       MallocBytes* own = nullptr);
    static bool ReadSize(const std::string& file, int& width, int& height);
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgba, int width, int height);
    static bool WriteFile(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height);
    static std::vector<uint8_t> EncodeRgb(const std::vector<uint8_t>& rgba, int width, int height);
    static bool WriteRgbFile(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height);
};
