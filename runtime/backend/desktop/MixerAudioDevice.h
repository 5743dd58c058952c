#pragma once
// MixerAudioDevice: the sound card through SDL_mixer (44100 Hz, stereo).
//   MixerAudioDevice::Open(&error)   null with the reason when there is no usable sound device
//                                    (SDL_mixer itself missing is one: it is loaded here, MixerLibrary)
//   MixerAudioDevice::ReleaseThreadState()   before a thread that opened it ends
// Starts with 32 mixing channels and doubles them when all are busy, so any
// number of effects can overlap (up to kMaxChannels).
#include <memory>
#include <set>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/VoiceSlots.h"

struct MixerLibrary;

class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kStartChannels = 32;
    static constexpr int kMaxChannels = 512;

    static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
    // Frees what SDL kept for the calling thread (its error text); for a
    // thread that opened the device and is about to end.
    static void ReleaseThreadState();
    ~MixerAudioDevice() override;   // frees every chunk it decoded and closes the device

    void* LoadChunk(const std::string& file, std::string* error) override;
    void FreeChunk(void* chunk) override;
    uint64_t Play(void* chunk, double seconds, bool loop, float volume) override;
    void Stop(uint64_t voice) override;
    bool IsPlaying(uint64_t voice) override;
    void SetVoiceVolume(uint64_t voice, float volume) override;
    void SetMasterVolume(float volume) override;
    float OutputVolume(uint64_t voice) override;
    std::string Name() const override;

private:
    explicit MixerAudioDevice(const MixerLibrary& mix) : mix(mix) {}
    int StartOnFreeChannel(void* chunk, bool loop);
    int PlayingChannel(uint64_t voice) const;   // the voice's channel while it plays, else -1

    const MixerLibrary& mix;
    VoiceSlots voices;   // one slot per mixer channel
    std::set<void*> chunks;
};
