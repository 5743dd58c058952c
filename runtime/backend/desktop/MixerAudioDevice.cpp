#include "runtime/backend/desktop/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
// A voice id carries its channel in the low bits and a serial above them.
static_assert(VoiceSlots::kMaxSlots >= MixerAudioDevice::kMaxChannels);

int ToMixVolume(float v) { return (int)std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}

void MixerAudioDevice::ReleaseThreadState() { SDL_TLSCleanup(); }

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->voices.Resize(Mix_AllocateChannels(kStartChannels));
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (void* c : chunks) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* MixerAudioDevice::LoadChunk(const std::string& file, std::string* error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        if (error) *error = Mix_GetError();
        return nullptr;
    }
    chunks.insert(chunk);
    return chunk;
}

void MixerAudioDevice::FreeChunk(void* chunk) {
    if (!chunks.erase(chunk)) return;
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));   // halts the channels playing it
}

int MixerAudioDevice::StartOnFreeChannel(void* chunk, bool loop) {
    auto* c = static_cast<Mix_Chunk*>(chunk);
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    while (channel < 0 && voices.Count() < kMaxChannels) {
        int more = std::min(voices.Count() * 2, kMaxChannels);
        voices.Resize(Mix_AllocateChannels(more));
        channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    return channel;
}

uint64_t MixerAudioDevice::Play(void* chunk, double, bool loop, float volume) {
    if (!chunk || !chunks.count(chunk)) return 0;
    int channel = StartOnFreeChannel(chunk, loop);
    if (channel < 0 || channel >= voices.Count()) return 0;
    Mix_Volume(channel, ToMixVolume(volume));
    return voices.Give(channel);
}

void MixerAudioDevice::Stop(uint64_t voice) {
    int channel = voices.SlotOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voices.Free(channel);
}

bool MixerAudioDevice::IsPlaying(uint64_t voice) {
    int channel = voices.SlotOf(voice);
    return channel >= 0 && Mix_Playing(channel);
}

void MixerAudioDevice::SetVoiceVolume(uint64_t voice, float volume) {
    int channel = voices.SlotOf(voice);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

void MixerAudioDevice::SetMasterVolume(float volume) { Mix_MasterVolume(ToMixVolume(volume)); }

float MixerAudioDevice::OutputVolume(uint64_t voice) {
    if (!IsPlaying(voice)) return 0;
    int channel = voices.SlotOf(voice);
    return (float)Mix_Volume(channel, -1) / MIX_MAX_VOLUME * (float)Mix_MasterVolume(-1) / MIX_MAX_VOLUME;
}

std::string MixerAudioDevice::Name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("SDL_mixer (") + (driver ? driver : "?") + ")";
}
