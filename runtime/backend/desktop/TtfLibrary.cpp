#include "runtime/backend/desktop/TtfLibrary.h"

#include "runtime/backend/desktop/SharedLibrary.h"

const TtfLibrary* TtfLibrary::Get(std::string* error) {
    // Never destroyed: the fonts are closed while the program exits.
    static const auto* loaded = new SharedLibrary::Loaded<TtfLibrary>(SharedLibrary::Load<TtfLibrary>(
        "libSDL2_ttf-2.0.so.0", "SDL_ttf", [](SharedLibrary& library, TtfLibrary& ttf) {
#define BLOCKPUZZLE_TTF_FIND(name) library.Find(ttf.name, "TTF_" #name);
            BLOCKPUZZLE_TTF_FUNCTIONS(BLOCKPUZZLE_TTF_FIND)
#undef BLOCKPUZZLE_TTF_FIND
        }));
    return loaded->Table(error);
}
