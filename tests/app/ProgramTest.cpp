// Runs the real blockpuzzle program, as the tests outside it do.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
struct ProgramRun {
    int status = -1;
    std::string output;   // standard output and error together
};

// `launcher` comes before the program on the shell's line (an environment, a timeout).
ProgramRun Start(const std::string& args, const std::string& launcher = "") {
    // The shell splits this line, so callers quote paths with Q and put options in as plain words.
    // popen reads standard output only; 2>&1 adds the error messages the tests look for.
    std::string cmd = launcher + " " + std::string(BLOCKPUZZLE_BINARY) + " " + args + " 2>&1";
    ProgramRun r;
    FILE* p = popen(cmd.c_str(), "r");
    // A failed popen leaves the status at -1, which no test expects, so the caller's status check
    // fails.
    if (!p) return r;
    // Reading goes on to the end of the output before pclose, which waits for the program: one
    // still blocked on a full pipe would never end. Appending n bytes also keeps any zero byte.
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // pclose returns a packed wait status, not the exit code. The code is the shell's, which
    // passes on its command's: 2 for a refused option, 124 when `timeout` had to step in. A shell
    // ended by a signal counts as -1.
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// A file that is not there reads as an empty string, not an error; parsing that as JSON throws,
// which fails the test. Binary mode keeps the bytes as they are for the comparisons.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces what the file held and makes missing folders first. The stream is a temporary, closed
// at the end of its statement, so the text is on disk before a program is started to read it.
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests that run at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("bp-program-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by a run that ended before TearDown
        // is cleared first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Quotes a path for the shell line in Start, so spaces survive. It suits paths without a
    // single quote in them.
    std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }
    fs::path dir;
};
}

TEST_F(Program, AHeadlessRunOfTheFixtureWritesAValidDump) {
    ProgramRun r = Start("--headless --scene Fixture --frames 10 --prefs " + Q(dir / "p.sqlite") + " --dump " + Q(dir / "out.json"));
    ASSERT_EQ(r.status, 0) << r.output;
    auto dump = nlohmann::json::parse(ReadFile(dir / "out.json"));
    EXPECT_EQ(dump["scene"], "Fixture");
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_EQ(dump["screen"], nlohmann::json::array({720, 1280}));
    ASSERT_TRUE(dump["objects"].is_array());
    // An empty array would let the loop below pass without checking an object.
    EXPECT_FALSE(dump["objects"].empty());
    for (auto& o : dump["objects"]) {
        EXPECT_TRUE(o.contains("path") && o.contains("active") && o.contains("position") && o.contains("components"));
    }
    EXPECT_TRUE(dump["prefs"].is_object());
    EXPECT_TRUE(dump["services"].is_object());
    EXPECT_TRUE(dump["log"].is_array());
}

TEST_F(Program, WithoutASceneTheGameOpensOnTheSplashAndGoesOnToTheGame) {
    // The scene changes somewhere between the two frame counts, so the test does not depend on the
    // splash's exact length. Each run starts the program anew, counting from its own launch.
    const std::pair<int, const char*> cases[] = {{30, "Splash"}, {120, "Game"}};
    for (auto& [frames, scene] : cases) {
        SCOPED_TRACE(frames);
        ProgramRun r = Start("--headless --frames " + std::to_string(frames) + " --prefs " + Q(dir / "p.sqlite") + " --dump " + Q(dir / "out.json"));
        // Stops here on failure, because out.json may still be the dump of the run before.
        ASSERT_EQ(r.status, 0) << r.output;
        auto dump = nlohmann::json::parse(ReadFile(dir / "out.json"));
        EXPECT_EQ(dump["scene"], scene);
    }
    ProgramRun direct = Start("--headless --scene Game --frames 1 --prefs " + Q(dir / "p.sqlite") + " --dump " + Q(dir / "out.json"));
    ASSERT_EQ(direct.status, 0) << direct.output;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "out.json"))["scene"], "Game") << "--scene starts any scene directly";
}

TEST_F(Program, TheSameSeedScriptAndPrefsGiveTheSameDumpByteForByte) {
    // The touch starts at the middle of the 720 by 1280 screen and ends at frame 8, well inside
    // the 20 frames, so the dump is taken after all of it has played.
    WriteFile(dir / "script.txt", "2 touch began 0 360 640\n5 touch moved 0 380 600\n8 touch ended 0 380 600\n");
    std::string dumps[2];
    for (int i = 0; i < 2; ++i) {
        // Each run gets a preferences file of its own that does not exist yet. With a shared one
        // the second run would start from whatever the first had saved.
        fs::path prefs = dir / ("p" + std::to_string(i) + ".sqlite");
        ProgramRun r = Start("--headless --scene Fixture --frames 20 --seed 7 --input " + Q(dir / "script.txt") + " --prefs " +
                      Q(prefs) + " --dump " + Q(dir / ("d" + std::to_string(i) + ".json")));
        ASSERT_EQ(r.status, 0) << r.output;
        dumps[i] = ReadFile(dir / ("d" + std::to_string(i) + ".json"));
    }
    // Compares text, not parsed JSON, so the order of keys and the way numbers are written must
    // match too.
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST_F(Program, AMalformedSceneEndsWithStatusTwoAndNamesTheFault) {
    fs::path assets = dir / "assets";
    // The JSON itself is well formed; only the field's type is wrong, text where a number belongs.
    // The checks below want the message to lead from the file to the object, the component and the
    // field.
    WriteFile(assets / "scenes" / "Broken.json",
              R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "fields": {"orthographicSize": "big"}}]}]})");
    ProgramRun r = Start("--headless --frames 1 --assets " + Q(assets) + " --scene Broken --prefs " + Q(dir / "p.sqlite"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("Broken.json"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"Cam\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Camera"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"orthographicSize\""), std::string::npos) << r.output;
}

TEST_F(Program, BadCommandLinesAndScriptsEndWithStatusTwo) {
    // The first line is good and the second is not, so the message has to carry line number 2.
    WriteFile(dir / "bad.txt", "1 touch began 0 10 10\n3 jump 4\n");
    // Each case pairs the arguments with a piece of the message they must bring. 4294967297 is
    // 2^32 + 1: cut to 32 bits it would pass as one frame, so the refusal shows that the whole
    // number is checked.
    const std::pair<std::string, std::string> cases[] = {
        {"--frames 3", "--frames needs --headless"},
        {"--headless --frames -2", "--frames"},
        {"--headless --bogus", "unknown option"},
        {"--headless --prefs a --data-dir b", "either"},
        {"--headless --scene Fixture --input " + Q(dir / "bad.txt"), "bad.txt:2: unknown event \"jump\""},
        {"--headless --scene NoSuchScene", "NoSuchScene.json"},
        {"--headless --frames 4294967297", "--frames needs a whole number from 0 to 1000000000"},
        {"--headless --autoplay 4294967296", "--autoplay needs a whole number from 1 to"},
        {"--headless --autoplay 0", "--autoplay needs a whole number from 1 to"},
        {"--headless --seed 1x", "--seed needs a whole number"},
        {"--headless --prefs ''", "--prefs needs a value, not an empty one"},
        {"--headless --scene ''", "--scene needs a value, not an empty one"},
        {"--headless --log " + Q(dir / "no-such-folder" / "x.log"), "cannot open the log file"},
        {"--headless --input " + Q(dir), "is a folder, not an input script"},
        {"--headless --input " + Q(dir / "missing.txt"), "cannot open the input script"},
    };
    for (auto& [args, expected] : cases) {
        SCOPED_TRACE(args);
        // The added --prefs keeps preferences inside the test's folder. It comes after the case's
        // own options, so the empty --prefs must be refused even though a good one follows it.
        ProgramRun r = Start(args + " --prefs " + Q(dir / "p.sqlite"));
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.output.find(expected), std::string::npos) << r.output;
    }
}

TEST_F(Program, AClickLineInAScriptPressesTheButtonItNames) {
    // The dump's path goes in without Q, since the program reads this script and no shell takes
    // quotes off. Three frames lie between the click and the dump, time for the listener to act.
    WriteFile(dir / "click.txt", "3 click Canvas/HideRedButton\n6 dump " + (dir / "after.json").string() + "\n");
    ProgramRun r = Start("--headless --scene Fixture --input " + Q(dir / "click.txt") + " --prefs " + Q(dir / "p.sqlite"));
    ASSERT_EQ(r.status, 0) << r.output;
    auto dump = nlohmann::json::parse(ReadFile(dir / "after.json"));
    // Without this flag a dump that has no Blocks/Red at all would pass.
    bool sawRed = false;
    for (auto& o : dump["objects"])
        if (o["path"] == "Blocks/Red") {
            sawRed = true;
            EXPECT_FALSE(o["active"].get<bool>()) << "the button's listener hides the red block";
        }
    EXPECT_TRUE(sawRed);
}

TEST_F(Program, AHeadlessScreenshotShowsTheFixtureScene) {
    ProgramRun r = Start("--headless --scene Fixture --frames 2 --prefs " + Q(dir / "p.sqlite") + " --screenshot " + Q(dir / "shot.png"));
    ASSERT_EQ(r.status, 0) << r.output;
    std::string png = ReadFile(dir / "shot.png");
    ASSERT_GT(png.size(), 8u);
    // The PNG signature opens with the byte 0x89, so the letters stand at 1 to 3.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Width and height live big-endian at bytes 16..23 of the header.
    auto be32 = [&](size_t at) { return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 | (unsigned char)png[at + 2] << 8 | (unsigned char)png[at + 3]; };
    // 720 is stored as 00 00 02 D0, and 2 * 256 + 208 gives it back. The casts to unsigned char
    // matter for D0, which as a signed char would be -48 and spoil the bits above it.
    EXPECT_EQ(be32(16), 720u);
    EXPECT_EQ(be32(20), 1280u);
}

TEST_F(Program, HelpAndVersionPrintWhatTheySayAndStartNothing) {
    ProgramRun help = Start("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: blockpuzzle"), std::string::npos) << help.output;
    // The last two are keys, not options: the help has to name them as well.
    for (const char* option : {"--headless", "--prefs", "--version", "F11", "Escape"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    ProgramRun version = Start("--version");
    EXPECT_EQ(version.status, 0);
    // Compares the whole output, so one more line from a game starting up would fail it.
    EXPECT_EQ(version.output, std::string("blockpuzzle ") + BLOCKPUZZLE_VERSION + "\n");
}

TEST_F(Program, ARecordedSessionReplaysToTheSameDumpAndATamperedOneIsCaughtOut) {
    // A first launch (the tutorial), touches, Escape into the pause screen and back, odd time steps.
    WriteFile(dir / "script.txt", "1 step 0.02\n30 drag 0 360 270 360 640 20\n60 step 0.1\n80 key escape\n"
                                  "90 key escape\n120 step 0.016\n");
    std::string prefs = " --prefs " + Q(dir / "p.sqlite");
    // No --seed is given, so the replay can deal the same hand only if the recording holds the
    // seed that was used.
    ProgramRun rec = Start("--headless --scene Game --frames 150 --input " + Q(dir / "script.txt") + prefs +
                           " --record " + Q(dir / "s.rec") + " --dump " + Q(dir / "recorded.json"));
    ASSERT_EQ(rec.status, 0) << rec.output;
    // Scene, frame count, input and preferences are all left out here: they have to come from the
    // recording.
    ProgramRun replay = Start("--headless --replay " + Q(dir / "s.rec") + " --dump " + Q(dir / "replayed.json"));
    ASSERT_EQ(replay.status, 0) << replay.output;
    EXPECT_NE(replay.output.find("Replay: the same end as the recorded session"), std::string::npos) << replay.output;
    EXPECT_EQ(ReadFile(dir / "recorded.json"), ReadFile(dir / "replayed.json"));

    std::string text = ReadFile(dir / "s.rec");
    size_t seed = text.find("# seed ");
    ASSERT_NE(seed, std::string::npos) << text;
    // Replaces the seven characters of "# seed " and so puts a 9 before the old number: a seed of
    // 12 becomes 912. The rest, the recorded end included, stays as it was.
    WriteFile(dir / "tampered.rec", text.replace(seed, 7, "# seed 9"));   // another hand is dealt
    ProgramRun tampered = Start("--headless --replay " + Q(dir / "tampered.rec"));
    // Status 3 means a replay that ran but ended differently, apart from the 2 given for input
    // that is refused.
    EXPECT_EQ(tampered.status, 3) << tampered.output;
    EXPECT_NE(tampered.output.find("Replay: the end differs from the recorded session's"), std::string::npos);
}

TEST_F(Program, AReplayNeverWritesOverPreferencesAndRefusesWhatIsNotARecording) {
    // This is plain text, not a database, so the comparison below would show even a small write to
    // it.
    WriteFile(dir / "p.sqlite", "the player's own");
    WriteFile(dir / "s.rec", "# blockpuzzle recording 1\n# seed 1\n# scene Game\n# prefs {}\n1 quit\n");
    ProgramRun r = Start("--headless --replay " + Q(dir / "s.rec") + " --prefs " + Q(dir / "p.sqlite"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("exists already"), std::string::npos) << r.output;
    EXPECT_EQ(ReadFile(dir / "p.sqlite"), "the player's own");

    // The first text lacks the heading line. The others have it and go wrong on the line after, so
    // the number in the message counts the heading lines too.
    const char* bad[][2] = {{"1 touch began 0 1 1\n", "not a recording"},
                            {"# blockpuzzle recording 1\n# prefs [1]\n", "s.rec:2: the preferences are not a JSON object"},
                            {"# blockpuzzle recording 1\n# seed x\n", "s.rec:2: the seed is not a whole number"},
                            {"# blockpuzzle recording 1\n1 step -1\n", "s.rec:2: step needs a time step"}};
    for (auto& [text, message] : bad) {
        WriteFile(dir / "s.rec", text);
        ProgramRun b = Start("--headless --replay " + Q(dir / "s.rec"));
        EXPECT_EQ(b.status, 2) << text;
        EXPECT_NE(b.output.find(message), std::string::npos) << b.output;
    }
    EXPECT_EQ(Start("--replay a --record b").status, 2);
    EXPECT_EQ(Start("--replay a --seed 3").status, 2);
}

// SDL_ttf and SDL_mixer are opened while the game runs, not linked: an install
// where they cannot be opened (here broken copies found first) still plays,
// without text or without sound, and says why once. A headless run needs
// SDL_ttf only to draw text (it measures without it), so it says so at its
// screenshot.
TEST_F(Program, WithoutItsFontOrSoundLibraryTheGameStillPlaysAndSaysWhy) {
    // The loader searches LD_LIBRARY_PATH before the system's folders and so meets these files
    // first. An empty file is no library, and the load fails.
    WriteFile(dir / "lib" / "libSDL2_ttf-2.0.so.0", "");
    WriteFile(dir / "lib" / "libSDL2_mixer-2.0.so.0", "");
    // --frames is for headless runs only, so the windowed runs below need a script to end them.
    WriteFile(dir / "quit.txt", "60 quit\n");
    // The leading space lets this follow either a bare `env` or the longer `window` line.
    std::string broken = " LD_LIBRARY_PATH=" + Q(dir / "lib");
    // SDL's dummy drivers need neither a display nor a sound card, so the windowed game can run on
    // a machine without them.
    std::string window = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
    // Counts how often the text occurs, which a plain find cannot tell: a message repeated at each
    // use of the library must fail the test.
    auto count = [](const std::string& text, const std::string& line) {
        size_t n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };

    ProgramRun headless = Start("--headless --scene Game --frames 3 --prefs " + Q(dir / "h.sqlite") + " --dump " +
                                Q(dir / "h.json") + " --screenshot " + Q(dir / "h.png"), "env" + broken);
    ASSERT_EQ(headless.status, 0) << headless.output;
    EXPECT_EQ(count(headless.output, "fonts: SDL_ttf could not be loaded: "), 1u) << headless.output;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "h.json"))["frame"], 3);
    EXPECT_TRUE(fs::exists(dir / "h.png"));

    std::string game = "--scene Game --input " + Q(dir / "quit.txt") + " --prefs ";
    ProgramRun silent = Start(game + Q(dir / "s.sqlite"), window + broken);
    ASSERT_EQ(silent.status, 0) << silent.output;
    // The loader's own reason stands in the middle of this message and differs between systems, so
    // its beginning and its end are counted apart.
    EXPECT_EQ(count(silent.output, "Audio: no sound device (SDL_mixer could not be loaded: "), 1u) << silent.output;
    EXPECT_EQ(count(silent.output, "); sounds play silently"), 1u) << silent.output;

    // The same windowed run with the real libraries, to show that the broken copies alone caused
    // the messages above.
    ProgramRun sound = Start(game + Q(dir / "w.sqlite"), window);
    ASSERT_EQ(sound.status, 0) << sound.output;
    EXPECT_NE(sound.output.find("Audio: SDL_mixer (dummy)"), std::string::npos) << sound.output;
    EXPECT_EQ(sound.output.find("could not be loaded"), std::string::npos) << sound.output;
}

// SDL itself is opened at its first call too. A headless run calls it only
// to draw (its texts are measured without SDL_ttf, which needs SDL); a
// screenshot cannot be drawn without it, so the run stops there, as the
// loader would have at launch.
TEST_F(Program, WithoutSdlAHeadlessRunStillPlaysAndAScreenshotStopsItSayingWhy) {
    WriteFile(dir / "lib" / "libSDL2-2.0.so.0", "");
    std::string broken = "env LD_LIBRARY_PATH=" + Q(dir / "lib");
    std::string run = "--headless --scene Game --frames 1 --prefs ";
    ProgramRun plain = Start(run + Q(dir / "p.sqlite"), broken);
    EXPECT_EQ(plain.status, 0) << plain.output;
    EXPECT_EQ(plain.output.find("could not be loaded"), std::string::npos) << plain.output;
    ProgramRun shot = Start(run + Q(dir / "s.sqlite") + " --screenshot " + Q(dir / "s.png"), broken);
    EXPECT_EQ(shot.status, 127) << shot.output;
    // A shell also returns 127 for a command it cannot find; the message proves that the program
    // itself started and gave up.
    EXPECT_NE(shot.output.find("blockpuzzle: SDL2 could not be loaded: "), std::string::npos) << shot.output;
    EXPECT_FALSE(fs::exists(dir / "s.png"));
}

// The window's start reads its first scene on another thread, beside the
// window's opening: a scene it cannot read stops it as it stops a headless run.
TEST_F(Program, AWindowedStartWhoseFirstSceneCannotBeReadSaysWhyAsAHeadlessOneDoes) {
    const fs::path assets = dir / "assets";
    fs::create_directories(assets / "scenes");
    // --assets replaces the whole folder, so the real Resources are linked in and the scene is the
    // only thing amiss.
    fs::create_symlink(fs::path(BLOCKPUZZLE_DEFAULT_ASSETS_DIR) / "Resources", assets / "Resources");
    // A game that failed to stop would be ended after 20 seconds with status 124, and so fail the
    // check for 2 instead of hanging the tests.
    const std::string window = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20";
    // Text cut off in the middle, sound JSON without its objects, and no file at all.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", R"({"objects": [{"name": )"},
        {"no objects", R"({"requires": []})"},
        {"missing", nullptr},
    };
    for (auto& [what, text] : cases) {
        // Clears the scene of the round before, or the "missing" case would still find one.
        // Removing a file that is not there is no error.
        fs::remove(assets / "scenes" / "Splash.json");
        if (text) WriteFile(assets / "scenes" / "Splash.json", text);
        std::string run = "--scene Splash --assets " + Q(assets) + " --prefs ";
        ProgramRun headless = Start("--headless " + run + Q(dir / "h.sqlite"));
        ProgramRun windowed = Start(run + Q(dir / "w.sqlite"), window);
        EXPECT_EQ(headless.status, 2) << what << headless.output;
        EXPECT_EQ(windowed.status, 2) << what << windowed.output;
        // Takes the headless run's message up to the end of its line and looks for it whole in the
        // windowed output. Both must give the same reason word for word, while the windowed run
        // may print other lines around it.
        size_t said = headless.output.find("blockpuzzle: ");
        ASSERT_NE(said, std::string::npos) << what << headless.output;
        std::string line = headless.output.substr(said, headless.output.find('\n', said) - said);
        EXPECT_NE(line.find("Splash.json: "), std::string::npos) << what << line;
        EXPECT_NE(windowed.output.find(line), std::string::npos) << what << windowed.output;
    }
}

// Without a display the windowed game does not run unseen: it says so and stops.
TEST_F(Program, TheWindowedGameWithoutADisplayExitsWithStatusOneAndSaysWhy) {
    // No display of any kind, and no video driver asked for by name; the
    // timeout ends a game that would run on unseen.
    ProgramRun r = Start("--prefs " + Q(dir / "p.sqlite"), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20");
    // Status 1 tells this apart from refused input (2) and from a game that `timeout` had to end
    // (124).
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("blockpuzzle: no display"), std::string::npos) << r.output;
}
