#pragma once
// PngSamples: PNG files made for the decoder's tests, with every row filter,
// any width and either channel count, and with the damage a file can carry.
//   PngSamples::Make(w, h, channels, smooth, seed)   pixels: noise, or a noisy gradient
//                                                    (which takes every branch of the
//                                                    Paeth filter)
//   PngSamples::Encode(picture, options)             the file's bytes
//   PngSamples::ReadFile(file)                       a file's bytes
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PngSamples {
constexpr int kEveryFilter = -1;   // the rows take the five filters in turn

struct Picture {
    int width = 0, height = 0, channels = 4;
    std::vector<uint8_t> pixels;   // `channels` bytes a pixel
    std::vector<uint8_t> Rgba() const;
};

struct Options {
    int filter = 0;                  // 0-4, or kEveryFilter
    size_t idatChunk = 1 << 20;      // the compressed data is cut into chunks this long
    int level = 6;                   // zlib's
    bool textBetweenData = false;    // a text chunk between the data chunks
    // Damage:
    int badFilterAtRow = -1;         // a filter byte PNG has not
    int rowsStored = -1;             // fewer or more rows than the header says
    bool end = true;                 // the end chunk
    bool badAdler = false;           // the zlib stream's checksum
    bool badCrc = false;             // every chunk's checksum
    bool palette = false;            // a suggested palette before the data
    bool trailing = false;           // bytes after the zlib stream, in the data
    bool unknownCritical = false;    // a chunk no reader knows, marked critical
    bool colourKey = false;          // a tRNS colour (RGB): the first pixel's colour is clear
    uint32_t claimedWidth = 0, claimedHeight = 0;   // the header's size, when not the picture's
    // Stored in two halves as the asset generator stores tall pictures: a zlib
    // flush before this row and a "spLT" chunk naming it and its byte.
    int splitAtRow = -1;
    int splitFlush = 3;              // zlib's Z_FULL_FLUSH; Z_SYNC_FLUSH keeps the dictionary, Z_NO_FLUSH no point
    int splitByteOff = 0, splitRowOff = 0;   // what the chunk says, off by these
    bool splitChunkAfterData = false, splitChunkTwice = false, splitBadCrc = false, splitShortChunk = false;
};

Picture Make(int width, int height, int channels, bool smooth, uint32_t seed);
std::vector<uint8_t> Encode(const Picture& picture, const Options& options);
std::vector<uint8_t> ReadFile(const std::string& file);
}  // namespace PngSamples
