/*
 * Plays decoded sounds on SDL_mixer channels and hands out voice ids in place of channel numbers.
 * Open starts SDL's audio and then the mixer, and the destructor closes them in reverse. Play
 * takes a chunk only while the set filled by LoadChunk holds it, and ties its channel to a new id.
 * Later calls turn that id back into a channel first, and do nothing or report silence when there
 * is none.
 */
#include "runtime/backend/desktop/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include "runtime/backend/desktop/MixerLibrary.h"

namespace {
// A voice id carries its channel in the low bits and a serial above them.
static_assert(VoiceSlots::kMaxSlots >= MixerAudioDevice::kMaxChannels);

// Rounds to the mixer's scale of 0 to 128, so 0.5 gives 64; the clamp also keeps out negatives,
// which the mixer takes as a query.
int ToMixVolume(float v) { return (int)std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}

void MixerAudioDevice::ReleaseThreadState() { SDL_TLSCleanup(); }

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
    const MixerLibrary* mix = MixerLibrary::Get(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(*mix));
    device->voices.Resize(mix->AllocateChannels(kStartChannels));
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // Every channel is silenced first, so none still reads a chunk being freed below.
    mix.HaltChannel(-1);
    for (void* c : chunks) mix.FreeChunk(static_cast<Mix_Chunk*>(c));
    mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* MixerAudioDevice::LoadChunk(const std::string& file, std::string* error) {
    Mix_Chunk* chunk = mix.LoadWAV(file.c_str());
    if (!chunk) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    chunks.insert(chunk);
    return chunk;
}

void MixerAudioDevice::FreeChunk(void* chunk) {
    // Erasing first makes a second free, or a pointer not loaded here, do nothing.
    if (!chunks.erase(chunk)) return;
    mix.FreeChunk(static_cast<Mix_Chunk*>(chunk));   // halts the channels playing it
}

int MixerAudioDevice::StartOnFreeChannel(void* chunk, bool loop) {
    auto* c = static_cast<Mix_Chunk*>(chunk);
    int channel = mix.PlayChannel(-1, c, loop ? -1 : 0);
    while (channel < 0 && voices.Count() < kMaxChannels) {
        // Each failed start doubles the channels, 32 to 64 and so on, until 512; a failure there
        // is returned as -1.
        int more = std::min(voices.Count() * 2, kMaxChannels);
        voices.Resize(mix.AllocateChannels(more));
        channel = mix.PlayChannel(-1, c, loop ? -1 : 0);
    }
    return channel;
}

uint64_t MixerAudioDevice::Play(void* chunk, double, bool loop, float volume) {
    if (!chunk || !chunks.count(chunk)) return 0;
    int channel = StartOnFreeChannel(chunk, loop);
    if (channel < 0 || channel >= voices.Count()) return 0;
    // A channel keeps the volume of its previous sound, so each start sets it anew.
    mix.Volume(channel, ToMixVolume(volume));
    return voices.Give(channel);
}

void MixerAudioDevice::Stop(uint64_t voice) {
    int channel = voices.SlotOf(voice);
    if (channel < 0) return;
    mix.HaltChannel(channel);
    voices.Free(channel);
}

int MixerAudioDevice::PlayingChannel(uint64_t voice) const {
    int channel = voices.SlotOf(voice);
    return channel >= 0 && mix.Playing(channel) ? channel : -1;
}

bool MixerAudioDevice::IsPlaying(uint64_t voice) { return PlayingChannel(voice) >= 0; }

void MixerAudioDevice::SetVoiceVolume(uint64_t voice, float volume) {
    int channel = voices.SlotOf(voice);
    if (channel >= 0) mix.Volume(channel, ToMixVolume(volume));
}

void MixerAudioDevice::SetMasterVolume(float volume) { mix.MasterVolume(ToMixVolume(volume)); }

float MixerAudioDevice::OutputVolume(uint64_t voice) {
    int channel = PlayingChannel(voice);
    if (channel < 0) return 0;
    // Passing -1 reads a volume without changing it: a voice at 64 under a master of 128 gives
    // 0.5.
    return (float)mix.Volume(channel, -1) / MIX_MAX_VOLUME * (float)mix.MasterVolume(-1) / MIX_MAX_VOLUME;
}

std::string MixerAudioDevice::Name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("SDL_mixer (") + (driver ? driver : "?") + ")";
}
