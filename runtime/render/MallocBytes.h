#pragma once
// MallocBytes: bytes from malloc, freed with free. The PNG decoder's own
// buffer of a picture can so be kept and reused (PngCodec::Decode,
// PreparedUpload) instead of copied into fresh memory.
#include <cstdint>
#include <cstdlib>
#include <memory>

struct FreeMallocBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};
using MallocBytes = std::unique_ptr<uint8_t[], FreeMallocBytes>;
