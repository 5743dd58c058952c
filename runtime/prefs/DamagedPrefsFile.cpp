#include "runtime/prefs/DamagedPrefsFile.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::string Stamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}
}

// rename() replaces an existing target silently, so a name is only free when
// neither it nor any of its companion names exists: an earlier rescue must
// never be overwritten by a later one.
bool DamagedPrefsFile::AnyExists(const std::string& base) {
    if (Exists(base)) return true;
    for (const char* suffix : kCompanions)
        if (Exists(base + suffix)) return true;
    return false;
}

std::string DamagedPrefsFile::FreeName(const std::string& path, std::time_t now) {
    const std::string stem = path + ".broken-" + Stamp(now);
    std::string name = stem;
    for (int counter = 1; AnyExists(name); ++counter) name = stem + "-" + std::to_string(counter);
    return name;
}

std::string DamagedPrefsFile::MoveAside(const std::string& path, std::time_t now) {
    const std::string target = FreeName(path, now);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) return "";
    // Companions go along so that the rescued copy opens with its journal.
    for (const char* suffix : kCompanions)
        if (Exists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
    return target;
}
