/*
 * Fills the table of mixer functions by expanding one macro list, so each field is looked up under
 * its own name prefixed with Mix_.
 */
#include "runtime/backend/desktop/MixerLibrary.h"

#include "runtime/backend/desktop/SharedLibrary.h"

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    auto fill = [](SharedLibrary& library, MixerLibrary& mix) {
#define BLOCKPUZZLE_MIXER_FIND(name) library.Find(mix.name, "Mix_" #name);
        BLOCKPUZZLE_MIXER_FUNCTIONS(BLOCKPUZZLE_MIXER_FIND)
#undef BLOCKPUZZLE_MIXER_FIND
    };
    return SharedLibrary::Get<MixerLibrary>("libSDL2_mixer-2.0.so.0", "SDL_mixer", error, fill);
}
