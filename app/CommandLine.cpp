/*
 * Turns the arguments into an Options value, or into an error text and no value at all. Parse
 * walks them once from left to right: a flag sets its field, and an option with a value takes the
 * next argument through two local helpers that check it and write the error themselves. Rules
 * about combinations wait until the whole line has been read, so the order of the options does not
 * matter, and a repeated option keeps its last value. Nothing is opened or printed here; help and
 * version are only noted in the result for the caller.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <climits>
#include <cstring>

#include "app/RunLimits.h"

namespace {
// One minute, which also keeps the cast to int in Parse lossless.
constexpr long long kMaxAdsDelayMs = 60000;

// The whole text must be one number: from_chars stops at the first character it cannot use, so
// "12x" fails the end check, and an empty text, a leading space or a plus sign fails at once. A
// number too large for long long fails as well. A minus sign passes, so callers check the range.
bool ToInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}

const char* CommandLine::Usage() {
    return "usage: blockpuzzle [--scene NAME] [--data-dir DIR | --prefs FILE] [--seed N]\n"
           "                   [--headless --frames N] [--input SCRIPT] [--log FILE]\n"
           "                   [--dump FILE] [--screenshot FILE] [--autoplay GAMES]\n"
           "                   [--assets DIR] [--screen WxH] [--record FILE | --replay FILE]\n"
           "                   [--ads-delay MS] [--ads-fail]\n"
           "                   [--help] [--version]\n";
}

const char* CommandLine::Help() {
    // Static, because the caller gets a pointer into this string: it is built at the first call
    // and lives as long as the program.
    static const std::string help = std::string("Block Puzzle: drag the pieces onto the board; full rows and columns clear.\n\n") +
        Usage() +
        "\n"
        "  --scene NAME        start with assets/scenes/NAME.json\n"
        "  --data-dir DIR      keep the preferences (and the window's place) in DIR\n"
        "  --prefs FILE        keep the preferences in FILE\n"
        "  --seed N            seed the random generator\n"
        "  --headless          no window and no sound: fixed 1/60 s frames, for tests\n"
        "  --frames N          headless: stop after N frames\n"
        "  --input SCRIPT      play an input script (docs/input-script.md)\n"
        "  --log FILE          write the debug log to FILE too\n"
        "  --dump FILE         write the game's state as JSON at exit\n"
        "  --screenshot FILE   save a PNG of the screen\n"
        "  --autoplay GAMES    headless: play GAMES whole games and print the results\n"
        "  --assets DIR        read scenes and resources from DIR\n"
        "  --screen WxH        headless screen size (default 720x1280)\n"
        "  --record FILE       write the whole session to FILE, to be replayed exactly\n"
        "  --replay FILE       play a recorded session back (headless or in the window)\n"
        "  --ads-delay MS      window: the house adverts take MS milliseconds to load (default 1000)\n"
        "  --ads-fail          window: every house advert fails to load, as with no network\n"
        "  --help, --version   print this text, or the version\n"
        "\n"
        "Keys: Escape (or Back) goes back a screen and asks before quitting from the menu;\n"
        "F11 or Alt+Enter toggles full screen.\n";
    return help.c_str();
}

std::optional<Options> CommandLine::Parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An empty value would quietly mean "the default" (--prefs "" the user's own file).
        auto value = [&](std::string& out) {
            // Only the presence of a next argument counts, not its look: "--log --headless" takes
            // "--headless" as the file name.
            if (i + 1 >= argc) { error = a + " needs a value"; return false; }
            // Moving i here makes the loop skip the value, which would otherwise be read as an
            // option.
            out = argv[++i];
            if (out.empty()) { error = a + " needs a value, not an empty one"; return false; }
            return true;
        };
        // On failure `out` may already hold the number out of range, so the branches below copy it
        // into the options only after success.
        auto number = [&](long long& out, long long min, long long max) {
            std::string v;
            if (!value(v)) return false;
            if (!ToInt(v, out) || out < min || out > max) {
                error = a + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                        ", not \"" + v + "\"";
                return false;
            }
            return true;
        };
        // Wide enough to check a value before it is narrowed to the option's own type.
        long long n = 0;
        // Names are compared whole, so "--seed=5" ends up as an unknown option. Parsing goes on
        // after --help, and a later mistake still fails the whole line.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
        else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--prefs") { if (!value(o.prefsFile)) return std::nullopt; }
        else if (a == "--input") { if (!value(o.inputScript)) return std::nullopt; }
        else if (a == "--log") { if (!value(o.logFile)) return std::nullopt; }
        else if (a == "--dump") { if (!value(o.dumpFile)) return std::nullopt; }
        else if (a == "--screenshot") { if (!value(o.screenshotFile)) return std::nullopt; }
        else if (a == "--record") { if (!value(o.recordFile)) return std::nullopt; }
        else if (a == "--replay") { if (!value(o.replayFile)) return std::nullopt; }
        else if (a == "--assets") { if (!value(o.assetsDir)) return std::nullopt; }
        else if (a == "--seed") { if (!number(n, 0, LLONG_MAX)) return std::nullopt; o.seed = (uint64_t)n; o.seedGiven = true; }
        else if (a == "--frames") { if (!number(n, 0, kMaxFrame)) return std::nullopt; o.frames = (int)n; }
        else if (a == "--ads-delay") { if (!number(n, 0, kMaxAdsDelayMs)) return std::nullopt; o.adsDelayMs = (int)n; }
        else if (a == "--ads-fail") o.adsFail = true;
        else if (a == "--autoplay") { if (!number(n, 1, kMaxAutoplayGames)) return std::nullopt; o.autoplayGames = (int)n; }
        else if (a == "--screen") {
            std::string v;
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            long long w = 0, h = 0;
            // The test for a missing x must come first: npos + 1 wraps to 0, so "720" would
            // otherwise be read twice and pass as 720x720. The split is at the first x, so
            // "720x1280x2" leaves "1280x2", which ToInt refuses.
            if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--screen needs a size like 720x1280, not \"" + v + "\"";
                return std::nullopt;
            }
            o.screenWidth = (int)w;
            o.screenHeight = (int)h;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // An empty string can stand for "not given" here because the value helper refuses empty
    // values.
    if (!o.dataDir.empty() && !o.prefsFile.empty()) { error = "give either --data-dir or --prefs, not both"; return std::nullopt; }
    // Zero counts as given, so "--frames 0" needs --headless too; the parser lets no negative
    // number through.
    if (o.frames >= 0 && !o.headless) { error = "--frames needs --headless"; return std::nullopt; }
    if (o.autoplayGames > 0 && !o.headless) { error = "--autoplay needs --headless"; return std::nullopt; }
    if ((o.adsDelayMs >= 0 || o.adsFail) && o.headless) {
        error = "--ads-delay and --ads-fail set the window's house adverts; headless runs script their ads";
        return std::nullopt;
    }
    if (!o.replayFile.empty()) {
        // A replay brings its own input, seed, first scene and preferences.
        if (!o.recordFile.empty()) { error = "give either --record or --replay, not both"; return std::nullopt; }
        if (!o.inputScript.empty()) { error = "give either --input or --replay, not both"; return std::nullopt; }
        // The seed is tested by its flag, since 0 is a seed one may ask for.
        if (o.seedGiven || !o.scene.empty() || !o.dataDir.empty() || o.autoplayGames > 0) {
            error = "--replay takes its seed, scene and preferences from the recording (no --seed, --scene, --data-dir or --autoplay)";
            return std::nullopt;
        }
    }
    return o;
}
