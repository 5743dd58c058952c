#pragma once
// AudioDevice: where sounds go. Private to runtime/audio and the backends
// (Backend::OpenAudioDevice makes the sound card's); game code uses
// AudioSource and AudioListener.
//   LoadChunk(file) / FreeChunk(chunk)   a decoded clip; the silent device decodes nothing (null)
//   Play(chunk, seconds, loop, volume)   a voice id, 0 when it could not start
//   Stop(voice) / IsPlaying(voice)       a finished or stopped voice is not playing
//   SetVoiceVolume(voice, v)             0..1
//   SetMasterVolume(v)                   0..1, applies to every voice, playing and new
//   OutputVolume(voice)                  what the player hears of it, 0..1 (0 when not playing)
//   Name()
// Voice ids are never reused by a device, so a source holding an old id
// cannot mistake another source's sound for its own.
#include <cstdint>
#include <string>

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void* LoadChunk(const std::string& file, std::string* error) = 0;
    virtual void FreeChunk(void* chunk) = 0;
    virtual uint64_t Play(void* chunk, double seconds, bool loop, float volume) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual bool IsPlaying(uint64_t voice) = 0;
    virtual void SetVoiceVolume(uint64_t voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float OutputVolume(uint64_t voice) = 0;
    virtual std::string Name() const = 0;
};
