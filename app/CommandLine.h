#pragma once
// The command line of blockpuzzle (docs/command-line.md):
//   blockpuzzle [--scene NAME] [--data-dir DIR | --prefs FILE] [--seed N]
//               [--headless --frames N] [--input SCRIPT] [--log FILE]
//               [--dump FILE] [--screenshot FILE] [--autoplay GAMES]
//               [--assets DIR] [--screen WxH] [--record FILE | --replay FILE]
//               [--ads-delay MS] [--ads-fail]
//               [--help] [--version]
#include <cstdint>
#include <optional>
#include <string>

struct Options {
    std::string scene;               // empty: the game's first scene
    std::string dataDir;
    std::string prefsFile;
    uint64_t seed = 0;
    bool seedGiven = false;
    bool headless = false;
    int frames = -1;                 // -1: not given
    std::string inputScript;
    std::string logFile;
    std::string dumpFile;
    std::string screenshotFile;
    int autoplayGames = 0;
    std::string assetsDir;
    int screenWidth = 720, screenHeight = 1280;
    std::string recordFile;          // --record: writes the session for a replay
    std::string replayFile;          // --replay: plays a recording back
    int adsDelayMs = -1;             // -1: the house adverts' own default
    bool adsFail = false;            // every house advert fails to load
    bool help = false;
    bool version = false;
};

class CommandLine {
public:
    // Parses argv; on a fault returns nullopt and sets `error` to a one-line reason.
    static std::optional<Options> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
    static const char* Help();   // --help: the usage, what each option does, the keys
};
