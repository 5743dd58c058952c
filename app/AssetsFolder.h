#pragma once
// AssetsFolder: where the game's scenes and resources are read from.
//   Find(given)   `given` (--assets DIR) when not empty; else the installed assets beside
//                 the program (<program folder>/../share/blockpuzzle/assets, as
//                 `cmake --install` and the package lay them out), when they hold the
//                 scenes; else the source tree the program was built from, so a
//                 program run from its build folder needs no install
#include <string>

class AssetsFolder {
public:
    static std::string Find(const std::string& given);
    static std::string ProgramFolder();   // empty when the system cannot tell
};
