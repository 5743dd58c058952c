#pragma once
// SilentAudioDevice: no sound card. A voice "plays" for its clip's length in
// unscaled time (Time::unscaledTime), forever when looping, so the lifecycle
// of sources can be tested and headless runs behave like desktop ones.
#include <map>

#include "runtime/audio/AudioDevice.h"

class SilentAudioDevice : public AudioDevice {
public:
    void* LoadChunk(const std::string&, std::string*) override { return nullptr; }
    void FreeChunk(void*) override {}
    uint64_t Play(void* chunk, double seconds, bool loop, float volume) override;
    void Stop(uint64_t voice) override { voices.erase(voice); }
    bool IsPlaying(uint64_t voice) override;
    void SetVoiceVolume(uint64_t voice, float volume) override;
    void SetMasterVolume(float volume) override { master = volume; }
    float OutputVolume(uint64_t voice) override;
    std::string Name() const override { return "silent"; }

private:
    struct Voice {
        double endsAt;   // unscaled time; infinity when looping
        float volume;
    };
    std::map<uint64_t, Voice> voices;
    uint64_t lastVoice = 0;
    float master = 1;
};
