#include "runtime/backend/desktop/SharedLibrary.h"

#include <dlfcn.h>

// Opened as the loader opens a linked library: bound lazily (binding every
// function of the library and of everything it brings at once would cost a
// few milliseconds more, for functions the game never calls) and in the
// program's global scope.
bool SharedLibrary::Open(const char* soname) {
    handle = dlopen(soname, RTLD_LAZY | RTLD_GLOBAL);
    if (!handle) error = dlerror();
    return handle != nullptr;
}

// Looked up as the loader looks up a linked library's function: in the global
// scope, after the program itself (whose own forwarding functions carry the
// same names, SdlLibrary.cpp), so a preloaded library still stands in front
// (bench/present_probe.c times SDL_RenderPresent so). A missing one fails
// here, with its reason, not at a later call.
void* SharedLibrary::Address(const char* name) {
    if (!handle || !error.empty()) return nullptr;
    dlerror();
    void* address = dlsym(RTLD_NEXT, name);
    if (!address) {
        const char* reason = dlerror();
        error = reason ? reason : std::string(name) + " is missing";
    }
    return address;
}
