// The page keeps the player's files in its own storage (see
// LocalStoragePrefsStore); this folder is the in-memory file system's, for
// the few files a run writes beside the preferences.
#include <filesystem>

#include "runtime/system/UserDataFolder.h"

std::string UserDataFolder::Default() {
    Ensure("/data");
    return "/data";
}

bool UserDataFolder::Ensure(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}
