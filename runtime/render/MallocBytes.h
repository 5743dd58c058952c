#pragma once
// MallocBytes: bytes from malloc, freed with free, for a picture's pixels
// made ready on another thread (PreparedUpload): malloc leaves memory
// uncleared, and every byte is written there anyway.
#include <cstdint>
#include <cstdlib>
#include <memory>

struct FreeMallocBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};
using MallocBytes = std::unique_ptr<uint8_t[], FreeMallocBytes>;
