/*
 * Builds PCM WAV files byte by byte in memory and stores them where Resources will look for them.
 * MakeWav turns a ToneWav into chunks through PutChunk and PutLe, and WriteFile puts the bytes on
 * disk. TestAssets switches the global assets folder when made and switches it back when
 * destroyed, so it must outlive the loads that use it. It names testing::UnitTest without
 * including gtest here, so gtest has to be included first.
 */
#pragma once
// Sounds for the audio tests: WAV files written into a throw-away assets
// folder that Resources points at for the length of one test.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/core/Resources.h"

struct ToneWav {
    double seconds = 0.5;
    int rate = 8000;
    int channels = 1;
    int bits = 16;
    bool extraChunkFirst = false;   // a LIST chunk of odd size before the data, as editors write
};

// Low byte first, as WAV numbers are stored: 8000 (0x1F40) in 4 bytes becomes 40 1F 00 00. Bits
// above the byte count are dropped.
inline void PutLe(std::vector<char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back((char)((v >> (8 * i)) & 0xFF));
}

inline void PutChunk(std::vector<char>& out, const char* id, const std::vector<char>& body) {
    out.insert(out.end(), id, id + 4);
    PutLe(out, (uint32_t)body.size(), 4);
    out.insert(out.end(), body.begin(), body.end());
    // Chunks start on even offsets, but the size field leaves the pad byte out: a body of 13 bytes
    // is stored as size 13 followed by 14 bytes.
    if (body.size() & 1) out.push_back(0);
}

// A quiet 440 Hz tone.
inline std::vector<char> MakeWav(const ToneWav& s) {
    int frames = (int)std::lround(s.seconds * s.rate);
    int bytesPerSample = s.bits / 8;
    std::vector<char> fmt;
    PutLe(fmt, 1, 2);
    PutLe(fmt, s.channels, 2);
    PutLe(fmt, s.rate, 4);
    PutLe(fmt, s.rate * s.channels * bytesPerSample, 4);
    PutLe(fmt, s.channels * bytesPerSample, 2);
    PutLe(fmt, s.bits, 2);
    std::vector<char> data;
    for (int i = 0; i < frames; ++i) {
        double v = 0.2 * std::sin(2 * 3.14159265 * 440 * i / s.rate);
        for (int c = 0; c < s.channels; ++c) {
            // 8-bit samples are unsigned around 128, here 102 to 153; 16-bit ones are signed, here
            // -6553 to 6553, and PutLe keeps the low two bytes of the sign-extended value.
            if (s.bits == 8) PutLe(data, (uint32_t)(128 + v * 127), 1);
            else PutLe(data, (uint32_t)(int16_t)(v * 32767), 2);
        }
    }
    std::vector<char> body{'W', 'A', 'V', 'E'};
    PutChunk(body, "fmt ", fmt);
    if (s.extraChunkFirst) PutChunk(body, "LIST", std::vector<char>(13, 'x'));
    PutChunk(body, "data", data);
    std::vector<char> file{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8 bytes of id and size, so it is the file's length minus 8.
    PutLe(file, (uint32_t)body.size(), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
}

// An assets folder of its own for one test; the old one comes back afterwards.
class TestAssets {
public:
    TestAssets() : previous(Resources::AssetsDir()) {
        // Only set while a test runs, so a TestAssets belongs in a test body or a fixture.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("blockpuzzle-audio-" + std::to_string(getpid()) + "-" + test->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Resources");
        Resources::SetAssetsDir(root.string());
    }
    ~TestAssets() {
        Resources::SetAssetsDir(previous);
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the program from a destructor.
        std::filesystem::remove_all(root, ec);
    }
    // Writes Resources/<path>.wav.
    void Sound(const std::string& path, const ToneWav& tone) const {
        WriteFile(root / "Resources" / (path + ".wav"), MakeWav(tone));
    }
    std::filesystem::path root;

private:
    std::string previous;
};
