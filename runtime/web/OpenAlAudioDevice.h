#pragma once
// OpenAlAudioDevice: sound in the browser, through the toolchain's OpenAL
// (which plays on the page's Web Audio).
//   OpenAlAudioDevice::Open(&error)   null with the reason when the page has no audio
//   Install()                         clips load from Ogg Vorbis files too; the device opens
//                                     at the end of the first frame (so the first picture never
//                                     waits for the page's audio) and becomes the game's sound
//                                     device; on failure a log line and the game stays silent
// Browsers start a page's audio only after the player touches it: until the
// first touch (or click, or key) the device plays nothing, and effects asked
// for meanwhile are dropped instead of all sounding at that first touch;
// looping sounds (the music) start then. A hidden tab pauses every sound.
// Clips are WAV files, or Ogg Vorbis ones (the page's own packing of the
// sounds, decoded with stb_vorbis).
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/VoiceSlots.h"

class OpenAlAudioDevice : public AudioDevice {
public:
    static constexpr int kMaxVoices = 512;

    static std::unique_ptr<OpenAlAudioDevice> Open(std::string* error);
    static void Install();
    ~OpenAlAudioDevice() override;   // frees every buffer it decoded and closes the device

    void* LoadChunk(const std::string& file, std::string* error) override;
    void FreeChunk(void* chunk) override;
    uint64_t Play(void* chunk, double seconds, bool loop, float volume) override;
    void Stop(uint64_t voice) override;
    bool IsPlaying(uint64_t voice) override;
    void SetVoiceVolume(uint64_t voice, float volume) override;
    void SetMasterVolume(float volume) override;
    float OutputVolume(uint64_t voice) override;
    std::string Name() const override;

    // While the tab is hidden every sound holds still.
    void Pause(bool paused);

private:
    struct Chunk;
    OpenAlAudioDevice() = default;
    int FreeSource();                     // -1 when all kMaxVoices are busy

    void* device = nullptr;    // ALCdevice
    void* context = nullptr;   // ALCcontext
    std::vector<unsigned> sources;
    VoiceSlots voices;   // one slot per source
    std::set<Chunk*> chunks;
    float master = 1;
};
