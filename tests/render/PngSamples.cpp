#include "tests/render/PngSamples.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include <zlib.h>

namespace PngSamples {
namespace {
int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// One row filtered as an encoder does, against the row above (zeros above the first).
void Filter(int filter, const uint8_t* row, const uint8_t* above, size_t n, size_t bpp, std::vector<uint8_t>& out) {
    out.push_back((uint8_t)filter);
    for (size_t i = 0; i < n; ++i) {
        int a = i >= bpp ? row[i - bpp] : 0, b = above[i], c = i >= bpp ? above[i - bpp] : 0;
        int predicted = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : filter == 4 ? Paeth(a, b, c) : 0;
        out.push_back((uint8_t)(row[i] - predicted));
    }
}

// The rows compressed, with a flush of the kind given before byte `splitAt`
// of them when it is not 0, and where the compressed data after it starts.
std::vector<uint8_t> Compress(const std::vector<uint8_t>& raw, int level, size_t splitAt, int flush, size_t& splitByte) {
    z_stream z{};
    deflateInit(&z, level);
    std::vector<uint8_t> packed(deflateBound(&z, (uLong)raw.size()) + 64);
    z.next_in = const_cast<uint8_t*>(raw.data());
    z.next_out = packed.data();
    z.avail_out = (uInt)packed.size();
    if (splitAt) {
        z.avail_in = (uInt)splitAt;
        deflate(&z, flush);
        splitByte = z.total_out;
    }
    z.avail_in = (uInt)(raw.data() + raw.size() - z.next_in);
    deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);
    return packed;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((uint8_t)(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data, bool badCrc) {
    Put32(out, (uint32_t)data.size());
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uint32_t crc = (uint32_t)crc32(0, out.data() + typeAt, (uInt)(out.size() - typeAt));
    Put32(out, badCrc ? crc ^ 1 : crc);
}
}  // namespace

std::vector<uint8_t> Picture::Rgba() const {
    if (channels == 4) return pixels;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < pixels.size(); i += 3) out.insert(out.end(), {pixels[i], pixels[i + 1], pixels[i + 2], 255});
    return out;
}

Picture Make(int width, int height, int channels, bool smooth, uint32_t seed) {
    Picture p{width, height, channels, {}};
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                p.pixels.push_back(smooth ? (uint8_t)(x * 3 + y * 5 + c * 40 + random() % 7) : (uint8_t)random());
    return p;
}

std::vector<uint8_t> Encode(const Picture& p, const Options& o) {
    const size_t stride = (size_t)p.width * p.channels;
    std::vector<uint8_t> raw, zeros(stride, 0);
    int rows = o.rowsStored < 0 ? p.height : o.rowsStored;
    for (int y = 0; y < rows; ++y) {
        if (y >= p.height) {   // a row the header does not have
            raw.push_back(0);
            raw.insert(raw.end(), stride, (uint8_t)y);
            continue;
        }
        const uint8_t* row = p.pixels.data() + stride * y;
        const uint8_t* above = y ? row - stride : zeros.data();
        int filter = o.filter == kEveryFilter ? y % 5 : o.filter;
        Filter(filter, row, above, stride, p.channels, raw);
        if (y == o.badFilterAtRow) raw[raw.size() - stride - 1] = 5;
    }
    size_t splitByte = 0;
    std::vector<uint8_t> packed = Compress(raw, o.level, o.splitAtRow < 0 ? 0 : (size_t)o.splitAtRow * (stride + 1),
                                           o.splitFlush, splitByte);
    if (o.badAdler) packed.back() ^= 0x40;
    if (o.trailing) packed.insert(packed.end(), {1, 2, 3, 4, 5});

    std::vector<uint8_t> png = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'}, header;
    Put32(header, o.claimedWidth ? o.claimedWidth : (uint32_t)p.width);
    Put32(header, o.claimedHeight ? o.claimedHeight : (uint32_t)p.height);
    header.insert(header.end(), {8, (uint8_t)(p.channels == 4 ? 6 : 2), 0, 0, 0});
    Chunk(png, "IHDR", header, o.badCrc);
    if (o.palette) Chunk(png, "PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}, o.badCrc);
    if (o.colourKey) Chunk(png, "tRNS", {0, p.pixels[0], 0, p.pixels[1], 0, p.pixels[2]}, o.badCrc);
    if (o.unknownCritical) Chunk(png, "ABCD", {1, 2, 3}, o.badCrc);
    std::vector<uint8_t> split;
    Put32(split, (uint32_t)(splitByte + o.splitByteOff));
    Put32(split, (uint32_t)(o.splitAtRow + o.splitRowOff));
    if (o.splitShortChunk) split.pop_back();
    bool splitWritten = o.splitAtRow < 0 || o.splitChunkAfterData;
    if (!splitWritten) Chunk(png, "spLT", split, o.badCrc || o.splitBadCrc);
    if (!splitWritten && o.splitChunkTwice) Chunk(png, "spLT", split, o.badCrc);
    for (size_t at = 0; at < packed.size(); at += o.idatChunk) {
        if (at && o.textBetweenData) Chunk(png, "tEXt", {'k', 0, 'v'}, o.badCrc);
        size_t n = std::min(o.idatChunk, packed.size() - at);
        Chunk(png, "IDAT", std::vector<uint8_t>(packed.begin() + at, packed.begin() + at + n), o.badCrc);
    }
    if (o.splitAtRow >= 0 && o.splitChunkAfterData) Chunk(png, "spLT", split, o.badCrc);
    if (o.end) Chunk(png, "IEND", {}, o.badCrc);
    return png;
}

std::vector<uint8_t> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace PngSamples
