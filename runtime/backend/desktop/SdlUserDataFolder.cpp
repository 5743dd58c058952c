/*
 * Asks SDL for the per-user data folder, with the working directory as fallback, and creates
 * folders on request.
 */
#include "runtime/system/UserDataFolder.h"

#include <SDL.h>

#include <filesystem>

std::string UserDataFolder::Default() {
    char* path = SDL_GetPrefPath("BlockPuzzle", "blockpuzzle");
    if (!path) return ".";
    std::string dir = path;
    SDL_free(path);
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

bool UserDataFolder::Ensure(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for an existing folder, so this check decides.
    return std::filesystem::is_directory(dir, ec);
}
