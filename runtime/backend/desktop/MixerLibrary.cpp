#include "runtime/backend/desktop/MixerLibrary.h"

#include "runtime/backend/desktop/SharedLibrary.h"

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    // Never destroyed: a device closing while the program exits still calls it.
    static const auto* loaded = new SharedLibrary::Loaded<MixerLibrary>(SharedLibrary::Load<MixerLibrary>(
        "libSDL2_mixer-2.0.so.0", "SDL_mixer", [](SharedLibrary& library, MixerLibrary& mix) {
#define BLOCKPUZZLE_MIXER_FIND(name) library.Find(mix.name, "Mix_" #name);
            BLOCKPUZZLE_MIXER_FUNCTIONS(BLOCKPUZZLE_MIXER_FIND)
#undef BLOCKPUZZLE_MIXER_FIND
        }));
    return loaded->Table(error);
}
