#pragma once
// SoundFile: the page's sound files decoded for its audio device.
//   SoundFile::Decode(file, &error)   16-bit samples of a WAV (8- or 16-bit PCM) or an
//                                     Ogg Vorbis file (by its extension); none with the reason
//   SoundFile::RegisterClipLoader()   clips load from ".ogg" files too (the page packs its
//                                     sounds that way), ".wav" as on the desktop
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SoundFile {
public:
    struct Samples {
        int channels = 0;
        int sampleRate = 0;
        std::vector<int16_t> pcm;   // interleaved
    };
    static std::optional<Samples> Decode(const std::string& file, std::string* error);
    static void RegisterClipLoader();
};
