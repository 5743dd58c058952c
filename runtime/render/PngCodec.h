#pragma once
// PngCodec: PNG files to and from RGBA8 pixels (rows from the top).
//   PngCodec::Decode(file, w, h)        pixels, empty when the file is missing or not a picture
//   PngCodec::DecodeRows(file, w, h, row)   the same pixels a row at a time, for a caller that
//                                       keeps them in another form: row(y, rgba) for each y
//                                       from the top, w and h set before the first; false
//                                       (and w = h = 0) as Decode. The rows start over from
//                                       the top when a file turns out to need stb after all
//   PngCodec::DecodeRows(file, w, h, row, aside)   the same, a picture stored in two halves
//                                       inflated on two threads (PngRowReader::ReadRows)
//   PngCodec::DecodeWithStb(png, size, w, h)   stb's own decoding of a file's bytes, which
//                                       every file the row reader does not take falls back to
//   PngCodec::ReadSize(file, w, h)      the picture's size from its header alone; false as Decode
//   PngCodec::Encode(rgba, w, h)        PNG bytes
//   PngCodec::WriteFile(file, rgba, w, h)   false when the file cannot be written
//   PngCodec::EncodeRgb / WriteRgbFile      the same without the alpha channel (8-bit RGB),
//                                           for pictures that must be opaque (store listings)
// The common PNGs are read with zlib a few rows at a time (PngRowReader), any
// other and every file that reader gives up on by stb, so the pixels and the
// failures are stb's either way. Plain C image code with no platform part: a
// browser build, which has no zlib, keeps it and uses stb for all.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PngCodec {
public:
    using RowSink = std::function<void(int y, const uint8_t* rgba)>;
    static std::vector<uint8_t> Decode(const std::string& file, int& width, int& height);
    static bool DecodeRows(const std::string& file, int& width, int& height, const RowSink& row,
                           const std::function<void(std::function<void()>)>& aside = nullptr);
    static std::vector<uint8_t> DecodeWithStb(const uint8_t* png, size_t size, int& width, int& height);
    static bool ReadSize(const std::string& file, int& width, int& height);
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgba, int width, int height);
    static bool WriteFile(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height);
    static std::vector<uint8_t> EncodeRgb(const std::vector<uint8_t>& rgba, int width, int height);
    static bool WriteRgbFile(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height);
};
