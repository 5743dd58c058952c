// libFuzzer target over the decoding of PNG files.
//
// Each input is a file's bytes. The zlib row reader, which decodes the
// pictures the game ships, may give up on any of them (stb then decides), but
// whatever it reads through to the end must be exactly what stb decodes from
// the same bytes: the same size and the same pixels, row by row from the top.
// A file stored in two halves is read again with its second half run by the
// aside, and must read through exactly when read in order, to stb's pixels.
// Each file is read again with libdeflate into a block of its own, in order and
// in halves: whatever that reads through must be stb's pixels too.
// None may crash or read or write outside the bytes and the block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "runtime/render/PngCodec.h"
#include "runtime/render/PngRowReader.h"

namespace {
// Larger pictures only cost both decoders memory and time per input.
constexpr uint64_t kMostPixels = 1u << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PngRowReader reader(data, size);
    if (!reader.Takes() || (uint64_t)reader.width() * reader.height() > kMostPixels) return 0;
    std::vector<uint8_t> rgba;
    int next = 0;
    bool inOrder = true;
    bool read = reader.ReadRows([&](int y, const uint8_t* row) {
        inOrder = inOrder && y == next++;
        rgba.insert(rgba.end(), row, row + (size_t)reader.width() * 4);
    });
    std::vector<uint8_t> halves((size_t)reader.width() * 4 * reader.height());
    bool readInHalves = reader.ReadRows(
        [&](int y, const uint8_t* row) {
            std::memcpy(halves.data() + (size_t)reader.width() * 4 * y, row, (size_t)reader.width() * 4);
        },
        [](std::function<void()> task) { task(); });
    if (readInHalves != read || (read && halves != rgba)) std::abort();
    const size_t stride = (size_t)reader.width() * 4, pixelBytes = stride * reader.height();
    std::vector<uint8_t> block[2];
    bool readInBlock[2];
    for (int withAside = 0; withAside < 2; ++withAside) {
        std::vector<uint8_t>& b = block[withAside];
        b.resize(reader.BlockBytes());
        readInBlock[withAside] = reader.ReadInto(
            b.data(), [&](int y, const uint8_t* row) { std::memcpy(b.data() + stride * y, row, stride); },
            withAside ? PngRowReader::Aside([](std::function<void()> task) { task(); }) : nullptr);
        b.resize(pixelBytes);
    }
    if (!read && !readInBlock[0] && !readInBlock[1]) return 0;
    int stbWidth = 0, stbHeight = 0;
    std::vector<uint8_t> stb = PngCodec::DecodeWithStb(data, size, stbWidth, stbHeight);
    if (stbWidth != reader.width() || stbHeight != reader.height()) std::abort();
    if (read && (!inOrder || next != reader.height() || stb != rgba)) std::abort();
    for (int withAside = 0; withAside < 2; ++withAside)
        if (readInBlock[withAside] && block[withAside] != stb) std::abort();
    return 0;
}
