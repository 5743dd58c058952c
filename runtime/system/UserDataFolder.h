#pragma once
// The user's data folder for this game (preferences, shared pictures).
//   UserDataFolder::Default()   the platform's per-user folder (Backend::UserDataFolder)
#include <string>

class UserDataFolder {
public:
    static std::string Default();
    static bool Ensure(const std::string& dir);   // creates it with its parents
};
