#pragma once
// MixerLibrary: the functions of SDL_mixer the sound card uses, from the
// library opened the first time a sound card opens (on the sound thread,
// MixerAudioDevice::Open) rather than linked: a headless run never loads it.
//   MixerLibrary::Get(&error)   the table; null with the reason when the library or a function is missing
// Mix_GetError is SDL_GetError, which stays linked.
#include <string>

#include <SDL_mixer.h>

#define BLOCKPUZZLE_MIXER_FUNCTIONS(X) \
    X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(LoadWAV) X(FreeChunk) X(PlayChannel) X(HaltChannel) \
    X(Playing) X(Volume) X(MasterVolume)

struct MixerLibrary {
#define BLOCKPUZZLE_MIXER_FIELD(name) decltype(&Mix_##name) name;
    BLOCKPUZZLE_MIXER_FUNCTIONS(BLOCKPUZZLE_MIXER_FIELD)
#undef BLOCKPUZZLE_MIXER_FIELD

    static const MixerLibrary* Get(std::string* error);
};
