#include "PngSplit.h"

#include <cstdint>
#include <cstdlib>

#include <zlib.h>

namespace {
struct Layout {
    long line = 0;         // bytes a row takes, its filter byte included
    int rows = 0;
    long splitByte = 0;    // where the second half starts in the zlib stream; 0 when not split
    int splitRow = 0;
};
Layout layout;

void PutBe32(unsigned char* p, uint32_t v) {
    p[0] = (unsigned char)(v >> 24), p[1] = (unsigned char)(v >> 16), p[2] = (unsigned char)(v >> 8),
    p[3] = (unsigned char)v;
}

// Deflates what is left of the input up to `end`, with the flush given; false on a zlib fault.
bool DeflateUpTo(z_stream& z, const unsigned char* end, int flush) {
    z.avail_in = (uInt)(end - z.next_in);
    int status;
    do {
        status = deflate(&z, flush);
    } while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
    return flush == Z_FINISH ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
}
}  // namespace

void PngSplit::BeginPicture(int width, int height) {
    layout = Layout{};
    layout.line = 1 + (long)width * 4;
    layout.rows = height;
}

unsigned char* PngSplit::Compress(const unsigned char* data, int length, int* outLength) {
    bool split = layout.rows > kTallestUnsplit && (long)length == layout.line * layout.rows;
    layout.splitByte = 0;
    z_stream z{};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK) return nullptr;
    uLong bound = deflateBound(&z, (uLong)length) + 64;   // room for the flush's empty block
    auto* out = static_cast<unsigned char*>(std::malloc(bound));
    bool ok = out != nullptr;
    z.next_out = out;
    z.avail_out = (uInt)bound;
    z.next_in = const_cast<unsigned char*>(data);
    if (ok && split) {
        layout.splitRow = layout.rows / 2;
        ok = DeflateUpTo(z, data + layout.line * layout.splitRow, Z_FULL_FLUSH);
        layout.splitByte = (long)z.total_out;
    }
    ok = ok && DeflateUpTo(z, data + length, Z_FINISH);
    *outLength = (int)z.total_out;
    deflateEnd(&z);
    if (!ok) {
        std::free(out);
        layout.splitByte = 0;
        return nullptr;
    }
    return out;
}

void PngSplit::AddChunk(std::vector<unsigned char>& png) {
    if (layout.splitByte == 0 || png.size() < 33) return;
    unsigned char chunk[4 + 4 + 8 + 4];
    PutBe32(chunk, 8);
    chunk[4] = 's', chunk[5] = 'p', chunk[6] = 'L', chunk[7] = 'T';
    PutBe32(chunk + 8, (uint32_t)layout.splitByte);
    PutBe32(chunk + 12, (uint32_t)layout.splitRow);
    PutBe32(chunk + 16, (uint32_t)crc32(crc32(0, nullptr, 0), chunk + 4, 12));
    png.insert(png.begin() + 33, chunk, chunk + sizeof chunk);   // after the signature and the header
}
