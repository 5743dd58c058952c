#pragma once
// StbReference: stb's own decoding of PNG bytes, as the game decoded every
// picture before its zlib row reader: the answer that reader must match.
//   StbReference::Decode(png)   RGBA8 pixels and size; empty and 0 x 0 when stb refuses
#include <cstddef>
#include <cstdint>
#include <vector>

struct StbDecoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class StbReference {
public:
    static StbDecoded Decode(const std::vector<uint8_t>& png);
    static StbDecoded Decode(const uint8_t* png, size_t size);
};
