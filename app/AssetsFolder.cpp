/*
 * Takes the first assets directory that applies; the installed one is worked out from the running
 * program's own path in /proc, so the working directory has no say in that step.
 */
#include "app/AssetsFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string AssetsFolder::ProgramFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

std::string AssetsFolder::Find(const std::string& given) {
    if (!given.empty()) return given;
    std::string program = ProgramFolder();
    if (!program.empty()) {
        std::error_code ec;
        fs::path installed = (fs::path(program) / BLOCKPUZZLE_ASSETS_FROM_PROGRAM).lexically_normal();
        // With ec, a folder that cannot be examined counts as absent instead of throwing.
        if (fs::is_directory(installed / "scenes", ec)) return installed.string();
    }
    return BLOCKPUZZLE_DEFAULT_ASSETS_DIR;
}
