/*
 * Fills a table of SDL_ttf function pointers through SharedLibrary, and keeps an atomic flag for
 * whether that was done ahead.
 */
#include "runtime/backend/desktop/TtfLibrary.h"

#include <atomic>

#include "runtime/backend/desktop/SharedLibrary.h"

namespace {
std::atomic<bool> openedAhead{false};
}

const TtfLibrary* TtfLibrary::Get(std::string* error) {
    auto fill = [](SharedLibrary& library, TtfLibrary& ttf) {
// For OpenFont this becomes library.Find(ttf.OpenFont, "TTF_OpenFont").
#define BLOCKPUZZLE_TTF_FIND(name) library.Find(ttf.name, "TTF_" #name);
        BLOCKPUZZLE_TTF_FUNCTIONS(BLOCKPUZZLE_TTF_FIND)
#undef BLOCKPUZZLE_TTF_FIND
    };
    return SharedLibrary::Get<TtfLibrary>("libSDL2_ttf-2.0.so.0", "SDL_ttf", error, fill);
}

void TtfLibrary::OpenAhead() {
    Get(nullptr);
    // Set once Get has returned, whether or not it succeeded.
    openedAhead = true;
}

bool TtfLibrary::OpenedAhead() { return openedAhead; }
