#include "runtime/backend/desktop/SharedLibrary.h"

#include <dlfcn.h>

// Bound lazily, as a linked library is: binding every function of the
// library and of everything it brings at once would cost a few milliseconds
// more, for functions the game never calls. The table's own functions are
// looked up here, so a missing one fails here, with its reason.
bool SharedLibrary::Open(const char* soname) {
    handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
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
