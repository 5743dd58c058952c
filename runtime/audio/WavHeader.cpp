/*
 * Walks a RIFF file chunk by chunk, keeping the format fields until the data chunk supplies the
 * sound's size and position, which completes the header. No samples are read. Every failure
 * returns an empty optional through Fail, which stores the reason when the caller passed a string
 * for it.
 */
#include "runtime/audio/WavHeader.h"

#include <algorithm>
#include <fstream>

namespace {
// The top byte is widened to unsigned first, because from 0x80 up it would not fit a signed int
// after the shift.
uint32_t Le32(const unsigned char* b) { return b[0] | (b[1] << 8) | (b[2] << 16) | ((uint32_t)b[3] << 24); }
uint16_t Le16(const unsigned char* b) { return (uint16_t)(b[0] | (b[1] << 8)); }

std::optional<WavHeader> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

void ReadFormat(const unsigned char* f, WavHeader& h) {
    h.format = Le16(f);
    h.channels = Le16(f + 2);
    h.sampleRate = (int)Le32(f + 4);
    h.byteRate = (int)Le32(f + 8);
    h.bitsPerSample = Le16(f + 14);
}
}

std::optional<WavHeader> WavHeader::Read(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return Fail(error, "cannot open the file");
    const uint64_t fileSize = (uint64_t)in.tellg();
    in.seekg(0);
    unsigned char riff[12];
    if (!in.read((char*)riff, 12) || std::string((char*)riff, 4) != "RIFF" || std::string((char*)riff + 8, 4) != "WAVE")
        return Fail(error, "not a RIFF/WAVE file");
    WavHeader h;
    bool haveFormat = false;
    uint64_t at = 12;
    unsigned char chunk[8];
    // The bound keeps body within fileSize, so fileSize - body below cannot wrap. Seeking to each
    // chunk also skips whatever the previous one left unread.
    while (at + 8 <= fileSize && in.seekg((std::streamoff)at) && in.read((char*)chunk, 8)) {
        std::string id((char*)chunk, 4);
        uint64_t size = Le32(chunk + 4);
        uint64_t body = at + 8;
        if (id == "fmt ") {
            unsigned char f[16];
            if (size < 16 || !in.read((char*)f, 16)) return Fail(error, "the format chunk is too short");
            ReadFormat(f, h);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Fail(error, "sound data comes before its format");
            // Writers that stream leave the size unknown (0xFFFFFFFF): the rest of the file counts.
            h.dataBytes = std::min(size, fileSize - body);
            h.dataOffset = body;
            if (h.channels <= 0 || h.byteRate <= 0) return Fail(error, "the format names no channels or no rate");
            return h;
        }
        // A 17-byte chunk at 12 has its body at 20, so the next starts at 20 + 17 + 1 = 38.
        at = body + size + (size & 1);   // chunks are padded to an even length
    }
    return Fail(error, haveFormat ? "no sound data" : "no format chunk");
}
