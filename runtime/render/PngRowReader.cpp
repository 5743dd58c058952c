#include "runtime/render/PngRowReader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#ifdef BLOCKPUZZLE_ZLIB
#include <zlib.h>
#endif

namespace {
const uint8_t kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};

uint32_t Be32(const uint8_t* p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }

constexpr uint32_t Type(const char (&name)[5]) {
    return (uint32_t)(uint8_t)name[0] << 24 | (uint32_t)(uint8_t)name[1] << 16 | (uint32_t)(uint8_t)name[2] << 8 |
           (uint8_t)name[3];
}

// Where the chunk after the header starts (the signature, the header chunk
// and its checksum); a file that ends sooner is not a whole picture.
constexpr size_t kFirstChunk = 8 + 8 + 13 + 4;
// The largest side stb decodes; it refuses anything larger, and so does this.
constexpr uint32_t kLargestSide = 1u << 24;
}  // namespace

PngRowReader::PngRowReader(const uint8_t* bytes, size_t length) : png(bytes), size(length) {
#ifndef BLOCKPUZZLE_ZLIB
    return;   // stb decodes everything
#endif
    if (size < kFirstChunk || std::memcmp(png, kSignature, 8) != 0) return;
    const uint8_t* ihdr = png + 8;
    if (Be32(ihdr) != 13 || Be32(ihdr + 4) != Type("IHDR")) return;
    uint32_t width = Be32(ihdr + 8), height = Be32(ihdr + 12);
    uint8_t depth = ihdr[16], colour = ihdr[17], compression = ihdr[18], filter = ihdr[19], interlace = ihdr[20];
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return;
    if (depth != 8 || (colour != 2 && colour != 6) || compression != 0 || filter != 0 || interlace != 0) return;
    int n = colour == 6 ? 4 : 3;
    if ((1u << 30) / width / n < height) return;   // stb's own limit on a picture's size
    w = (int)width, h = (int)height, channels = n;
    takes = true;
}

#ifdef BLOCKPUZZLE_ZLIB

namespace {
// Rows inflated at a time: enough that zlib's fast loop runs almost
// throughout (it stops 258 bytes short of the end of its output), few enough
// to stay in the processor's cache.
constexpr size_t kBatchBytes = 64 * 1024;

uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc) return (uint8_t)a;
    return (uint8_t)(pb <= pc ? b : c);
}

// One row's filter undone in place, given the row above (zeros above the
// first). False for a filter PNG does not have.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t n, size_t bpp) {
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (size_t i = bpp; i < n; ++i) row[i] = (uint8_t)(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < n; ++i) row[i] = (uint8_t)(row[i] + above[i]);
        return true;
    case 3:
        for (size_t i = 0; i < bpp; ++i) row[i] = (uint8_t)(row[i] + (above[i] >> 1));
        for (size_t i = bpp; i < n; ++i) row[i] = (uint8_t)(row[i] + ((row[i - bpp] + above[i]) >> 1));
        return true;
    case 4:
        for (size_t i = 0; i < bpp; ++i) row[i] = (uint8_t)(row[i] + above[i]);
        for (size_t i = bpp; i < n; ++i) row[i] = (uint8_t)(row[i] + Paeth(row[i - bpp], above[i], above[i - bpp]));
        return true;
    default:
        return false;
    }
}

// zlib's stream, ended however the reading ends.
struct Inflater {
    z_stream z{};
    bool open = false;
    Inflater() { open = inflateInit(&z) == Z_OK; }
    ~Inflater() {
        if (open) inflateEnd(&z);
    }
};
}  // namespace

bool PngRowReader::ReadRows(const Row& row) const {
    if (!takes) return false;
    Inflater inflater;
    if (!inflater.open) return false;
    z_stream& z = inflater.z;
    const size_t stride = (size_t)w * channels, line = stride + 1;   // each row after its filter's byte
    const size_t batchRows = std::max<size_t>(1, std::min<size_t>(h, kBatchBytes / line));
    std::unique_ptr<uint8_t[]> batch(new uint8_t[batchRows * line]);
    std::vector<uint8_t> above(stride, 0), widened(channels == 3 ? (size_t)w * 4 : 0);
    int y = 0;                // rows handed on
    size_t rowsIn = 0;        // whole rows in the batch
    bool ended = false;       // zlib saw the stream's end (and its checksum)
    z.next_out = batch.get();
    z.avail_out = (uInt)(std::min<size_t>(batchRows, h) * line);

    // Unfilters the batch's whole rows and hands them on; the next batch starts empty.
    auto handOn = [&]() {
        const uint8_t* prior = above.data();
        for (size_t r = 0; r < rowsIn; ++r, ++y) {
            uint8_t* at = batch.get() + r * line;
            if (!Unfilter(at[0], at + 1, prior, stride, channels)) return false;
            prior = at + 1;
            if (channels == 4) {
                row(y, at + 1);
            } else {
                for (int x = 0; x < w; ++x) {
                    std::memcpy(&widened[(size_t)x * 4], at + 1 + (size_t)x * 3, 3);
                    widened[(size_t)x * 4 + 3] = 255;
                }
                row(y, widened.data());
            }
        }
        if (rowsIn) std::memcpy(above.data(), prior, stride);
        rowsIn = 0;
        z.next_out = batch.get();
        z.avail_out = (uInt)(std::min<size_t>(batchRows, h - y) * line);
        return true;
    };

    size_t at = kFirstChunk;
    for (;;) {
        if (at > size || size - at < 8) return false;
        uint32_t length = Be32(png + at), type = Be32(png + at + 4);
        if (type == Type("IEND")) break;   // stb reads neither its length nor its checksum
        if (size - at < 12 || length > size - at - 12) return false;   // its data and checksum must be there
        const uint8_t* data = png + at + 8;
        at += 12 + (size_t)length;
        if (type != Type("IDAT")) {
            // A critical chunk (first letter a capital) or a colour key: stb's to judge.
            if (!(type & (1u << 29)) || type == Type("tRNS")) return false;
            continue;
        }
        if (ended) continue;   // what follows the stream's end is ignored, as stb does
        z.next_in = const_cast<uint8_t*>(data);
        z.avail_in = length;
        while (z.avail_in > 0 && !ended) {
            if (y == h) {
                // Every row is in: the stream may only end now, with nothing more.
                uint8_t spare;
                z.next_out = &spare;
                z.avail_out = 1;
                int status = inflate(&z, Z_NO_FLUSH);
                if (status != Z_OK && status != Z_STREAM_END) return false;
                if (z.avail_out == 0) return false;   // more pixels than rows: stb's to judge
                ended = status == Z_STREAM_END;
                if (!ended && z.avail_in > 0) return false;
                continue;
            }
            int status = inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) return false;
            ended = status == Z_STREAM_END;
            rowsIn = (size_t)(z.next_out - batch.get()) / line;
            if (z.avail_out == 0 && !handOn()) return false;
            if (ended && y != h) return false;   // too few pixels
        }
    }
    return ended && y == h;
}

#else

bool PngRowReader::ReadRows(const Row&) const { return false; }

#endif
