#include "runtime/backend/desktop/SharedLibrary.h"

#include <dlfcn.h>

// Bound at once, so a broken install fails here, with its reason, and not
// at some later call of a function the library cannot resolve.
bool SharedLibrary::Open(const char* soname) {
    handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) error = dlerror();
    return handle != nullptr;
}

void* SharedLibrary::Address(const char* name) {
    if (!handle || !error.empty()) return nullptr;
    dlerror();
    void* address = dlsym(handle, name);
    if (!address) {
        const char* reason = dlerror();
        error = reason ? reason : std::string(name) + " is missing";
    }
    return address;
}
