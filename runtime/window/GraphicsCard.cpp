/*
 * Looks for a graphics device node this user may both read and write on Linux, and answers true on
 * other systems.
 */
#include "runtime/window/GraphicsCard.h"

#ifdef __linux__
#include <dirent.h>
#include <unistd.h>

#include <string>

namespace {
bool MayOpen(const std::string& path) { return access(path.c_str(), R_OK | W_OK) == 0; }

bool DrmNodeFound() {
    DIR* dir = opendir("/dev/dri");
    if (!dir) return false;
    bool found = false;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        // rfind from position 0 matches only a prefix: card0 and renderD128 count, by-path does
        // not.
        bool node = name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0;
        if (node && MayOpen("/dev/dri/" + name)) found = true;
    }
    closedir(dir);
    return found;
}
}  // namespace

bool GraphicsCard::Found() { return DrmNodeFound() || MayOpen("/dev/nvidiactl") || MayOpen("/dev/dxg"); }
#else
bool GraphicsCard::Found() { return true; }
#endif
