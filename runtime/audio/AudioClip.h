#pragma once
// AudioClip: a sound loaded from a WAV file under Resources.
//   Resources::Load<AudioClip>("Sounds/click")   null (and a log line) when the file is no WAV
//   length       seconds, from the file's header
//   name()       the last part of its resource path ("click")
// The clip keeps its file name; the sound device decodes it when it first
// needs it, so clips load the same with or without a sound card.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/Asset.h"

class AudioClip : public Asset {
public:
    float length = 0;        // seconds
    int frequency = 0;       // frames per second in the file
    int channels = 0;
    std::string file;        // the WAV file it was read from

    std::string name() const;
    static std::unique_ptr<AudioClip> LoadWAV(const std::string& file);
    ~AudioClip() override;

    // Kept by the audio device (see Audio.h).
    void* backendChunk = nullptr;
    uint64_t backendDevice = 0;   // the device that decoded backendChunk
};
