/*
 * Asks the backend for the default folder and creates folders on demand.
 */
#include "runtime/system/UserDataFolder.h"

#include <filesystem>

#include "runtime/backend/Backend.h"

std::string UserDataFolder::Default() { return Backend::UserDataFolder(); }

bool UserDataFolder::Ensure(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Checked separately because create_directories returns false for an existing folder.
    return std::filesystem::is_directory(dir, ec);
}
