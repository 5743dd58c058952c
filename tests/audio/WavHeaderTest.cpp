/*
 * Checks WAV reading at two levels: WavHeader::Read on a file path, and Resources::Load, which
 * must turn the same file into an AudioClip or into null with a logged reason. The tests write
 * their files into the fixture's own assets folder, from MakeWav's output or from bytes cut and
 * patched by hand. The hand-made cases lean on MakeWav's layout without an extra chunk: format
 * chunk at byte 12, data chunk at 36, samples from 44.
 */
#include <gtest/gtest.h>

#include "TestSounds.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/WavHeader.h"
#include "runtime/core/GameObject.h"
#include "../support/RuntimeFixture.h"

class WavClips : public RuntimeFixture {
protected:
    TestAssets assets;
};

TEST_F(WavClips, AClipKnowsItsLengthFromTheFileHeader) {
    struct Case {
        const char* what;
        ToneWav tone;
        double seconds;
    } cases[] = {
        {"8-bit mono", {1.0, 8000, 1, 8, false}, 1.0},
        {"16-bit stereo", {0.25, 44100, 2, 16, false}, 0.25},
        {"another chunk before the data", {0.5, 22050, 1, 16, true}, 0.5},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new path for each case, so a clip loaded for an earlier one cannot answer for it.
        std::string path = "Sounds/tone" + std::to_string(n++);
        assets.Sound(path, c.tone);
        AudioClip* clip = Resources::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr);
        // At 8000 Hz one frame lasts 1.25e-4 s, so being a single frame off already fails.
        EXPECT_NEAR(clip->length, c.seconds, 1e-4);
        EXPECT_EQ(clip->frequency, c.tone.rate);
        EXPECT_EQ(clip->channels, c.tone.channels);
        // Skips the 7 characters of "Sounds/": the clip is named after the file alone, such as
        // "tone0".
        EXPECT_EQ(clip->name(), path.substr(7));
        // The data is the file's last chunk: where it starts plus its size is the file's end.
        std::filesystem::path file = assets.root / "Resources" / (path + ".wav");
        auto header = WavHeader::Read(file.string(), nullptr);
        ASSERT_TRUE(header);
        // For the 8-bit case 44 + 8000 = 8044. This holds because the data sizes here are even; an
        // odd one would add a pad byte after the data.
        EXPECT_EQ(header->dataOffset + header->dataBytes, std::filesystem::file_size(file));
    }
}

TEST_F(WavClips, AFileThatIsNoUsableWavLoadsNoClipAndSaysWhy) {
    std::vector<char> good = MakeWav({});
    std::vector<char> dataFirst{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0, 0};
    // 28 bytes are the 12 of the RIFF header, the 8 of the chunk header and only 8 of the 16
    // format bytes it announces.
    std::vector<char> shortFormat(good.begin(), good.begin() + 28);
    // 36 bytes end exactly after the format chunk.
    std::vector<char> noData(good.begin(), good.begin() + 36);
    // The text case is 12 bytes long, as much as a RIFF/WAVE header, so it has to fail on its
    // content and not on its length.
    struct Case {
        const char* what;
        std::vector<char> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
        {"data before format", dataFirst, "sound data comes before its format"},
        {"format cut short", shortFormat, "the format chunk is too short"},
        {"no data", noData, "no sound data"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::path file = assets.root / "Resources" / "Sounds" / "bad.wav";
        WriteFile(file, c.bytes);
        std::string error;
        EXPECT_FALSE(WavHeader::Read(file.string(), &error));
        EXPECT_EQ(error, c.reason);
        // Without this, a line logged before this load could satisfy the check below.
        Debug::ClearRecent();
        EXPECT_EQ(Resources::Load<AudioClip>("Sounds/bad"), nullptr);
        EXPECT_TRUE(Debug::HasLine("Audio: " + file.string() + " is not a usable WAV file: " + c.reason));
    }
}

TEST_F(WavClips, AStreamedFileWithAnUnknownDataSizeCountsTheRestOfTheFile) {
    std::vector<char> bytes = MakeWav({0.5, 8000, 1, 16, false});
    for (int i = 40; i < 44; ++i) bytes[i] = (char)0xFF;   // the data chunk's size
    std::filesystem::path file = assets.root / "stream.wav";
    WriteFile(file, bytes);
    auto header = WavHeader::Read(file.string(), nullptr);
    ASSERT_TRUE(header);
    EXPECT_NEAR(header->seconds(), 0.5, 1e-4);
}
