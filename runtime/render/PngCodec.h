#pragma once
// PngCodec: PNG files to and from RGBA8 pixels (rows from the top).
//   PngCodec::Decode(file, w, h)        pixels, empty when the file is missing or not a picture
//   PngCodec::DecodeInto(file, w, h, block, row)   the same pixels a row at a time, for a
//                                       caller that keeps them in another form, 4 bytes a
//                                       pixel, in a block of its own: block(bytes) is asked
//                                       once, before the first row, for at least w * h * 4
//                                       bytes (null: the picture is not read), and
//                                       row(y, rgba) for each y from the top writes row y
//                                       at block + w * 4 * y and nothing else in the block
//                                       (the picture is inflated into it, PngRowReader::
//                                       ReadInto); w and h are set before the first;
//                                       false (and w = h = 0) as Decode. The rows start
//                                       over from the top when a file turns out to need
//                                       another decoder after all
//   PngCodec::DecodeInto(file, w, h, block, row, aside)   the same, a picture stored in two
//                                       halves inflated on two threads
//   PngCodec::DecodeWithStb(png, size, w, h)   stb's own decoding of a file's bytes, which
//                                       every file the row reader does not take falls back to
//   PngCodec::ReadSize(file, w, h)      the picture's size from its header alone; false as Decode
//   PngCodec::Encode(rgba, w, h)        PNG bytes
//   PngCodec::WriteFile(file, rgba, w, h)   false when the file cannot be written
//   PngCodec::EncodeRgb / WriteRgbFile      the same without the alpha channel (8-bit RGB),
//                                           for pictures that must be opaque (store listings)
// The common PNGs are inflated with libdeflate into the caller's block, or
// with zlib a few rows at a time where that gives up (PngRowReader), any
// other and every file both give up on by stb, so the pixels and the
// failures are stb's either way. Plain C image code with no platform part: a
// browser build, which has neither, keeps it and uses stb for all.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PngCodec {
public:
    using RowSink = std::function<void(int y, const uint8_t* rgba)>;
    using Block = std::function<uint8_t*(size_t bytes)>;
    static std::vector<uint8_t> Decode(const std::string& file, int& width, int& height);
    static bool DecodeInto(const std::string& file, int& width, int& height, const Block& block, const RowSink& row,
                           const std::function<void(std::function<void()>)>& aside = nullptr);
    static std::vector<uint8_t> DecodeWithStb(const uint8_t* png, size_t size, int& width, int& height);
    static bool ReadSize(const std::string& file, int& width, int& height);
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgba, int width, int height);
    static bool WriteFile(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height);
    static std::vector<uint8_t> EncodeRgb(const std::vector<uint8_t>& rgba, int width, int height);
    static bool WriteRgbFile(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height);
};
