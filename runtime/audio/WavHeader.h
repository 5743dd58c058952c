#pragma once
// WavHeader: what a WAV file says about its sound, read without decoding it.
//   WavHeader::Read(file, &error)   the header, or nothing with the reason in `error`
//   seconds()                       playing time: data bytes / bytes per second
// Only the RIFF chunks are read ("fmt " and "data"; others are skipped), so a
// clip's length is known on every device, including the silent one.
#include <cstdint>
#include <optional>
#include <string>

struct WavHeader {
    int format = 0;          // 1 PCM, 3 float, 0xFFFE extensible, ...
    int channels = 0;
    int sampleRate = 0;      // frames per second
    int byteRate = 0;        // bytes per second, as the file states it
    int bitsPerSample = 0;
    uint64_t dataBytes = 0;  // sound data present in the file
    uint64_t dataOffset = 0; // where that data starts in the file

    double seconds() const { return byteRate > 0 ? (double)dataBytes / byteRate : 0.0; }
    static std::optional<WavHeader> Read(const std::string& file, std::string* error);
};
