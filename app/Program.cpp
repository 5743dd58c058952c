#include "app/Program.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/AssetsFolder.h"
#include "app/Autoplay.h"
#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/SessionRecording.h"
#include "app/RunLimits.h"
#include "app/StateDump.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Routine.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Application.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/platform/NativeDialogs.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/PicturePrefetch.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"
#include "runtime/system/FramePacer.h"
#include "runtime/system/FrameTimeLog.h"
#include "runtime/system/UserDataFolder.h"

namespace {
constexpr const char* kFirstScene = "Splash";
constexpr int kExitNoDisplay = 1;
constexpr int kExitFault = 2;
constexpr int kExitDiverged = 3;   // a replay that did not come to its recording's end
constexpr double kHeadlessStep = 1.0 / 60;

int Fail(const std::string& message, int status = kExitFault) {
    std::fprintf(stderr, "blockpuzzle: %s\n", message.c_str());
    return status;
}

std::string PrefsFileFor(const Options& o) {
    if (!o.prefsFile.empty()) return o.prefsFile;
    std::string dir = o.dataDir.empty() ? UserDataFolder::Default() : o.dataDir;
    UserDataFolder::Ensure(dir);
    return dir + "/prefs.sqlite";
}

std::string DataDirFor(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    if (!o.prefsFile.empty()) return std::filesystem::path(o.prefsFile).parent_path().string();
    return UserDataFolder::Default();
}

HouseAdsSettings HouseAdsFor(const Options& o) {
    HouseAdsSettings s;
    if (o.adsDelayMs >= 0) s.loadDelaySeconds = o.adsDelayMs / 1000.0;
    s.failLoads = o.adsFail;
    return s;
}

// What drives a run besides the game: the input script (a replay's recording
// is one) and the recorder of a recorded session.
struct Session {
    InputScript* script = nullptr;
    SessionRecorder* recorder = nullptr;
    bool replay = false;   // dialog lines were answered as their dialogs opened
};

ScriptHooks MakeHooks(std::string& pendingError, const Session& session) {
    ScriptHooks h;
    h.screenPointOf = [](const std::string& path) { return Backends::ScreenPointOf(path); };
    h.deliverAdEvent = [recorder = session.recorder](const std::string& e) {
        if (recorder) recorder->AdEvent(e);
        Backends::DeliverAdEvent(e);
    };
    if (!session.replay) h.answerDialog = [](const std::string& a) { Backends::AnswerDialog(a); };
    h.dump = [&pendingError](const std::string& file) {
        std::string err;
        if (!StateDump::Write(file, err)) pendingError = err;
    };
    h.requestScreenshot = [] { Engine::RequestRenderThisFrame(); };
    h.saveScreenshot = [&pendingError](const std::string& file) {
        std::string err;
        if (!Backends::SaveScreenshot(file, err)) pendingError = err;
    };
    return h;
}

// One frame of the engine, its work time written to the frame log (when the
// environment asks for one).
void RunLoggedFrame(int frame, double dt) {
    auto workBegins = std::chrono::steady_clock::now();
    Engine::RunFrame(dt);
    std::chrono::duration<double, std::milli> work = std::chrono::steady_clock::now() - workBegins;
    FrameTimeLog::FrameEnded(frame, work.count());
}

// The fixed-step loop of tests and benchmarks: no window, no pacing.
int RunHeadless(const Options& o, const Session& session) {
    InputScript* script = session.script;
    std::string pendingError;
    ScriptHooks hooks = MakeHooks(pendingError, session);
    std::unique_ptr<Autoplay> autoplay;
    if (o.autoplayGames > 0) autoplay = std::make_unique<Autoplay>(o.autoplayGames);
    int limit = o.frames;
    if (limit < 0) limit = autoplay ? kMaxFrame : (script ? std::max(script->LastFrame(), 1) : 1);
    bool wantScreenshot = !o.screenshotFile.empty();
    FrameTimeLog::OpenFromEnvironment();
    for (int frame = 1; frame <= limit; ++frame) {
        if (autoplay) {
            if (autoplay->Done()) break;
            autoplay->BeforeFrame();
        }
        if (session.recorder) session.recorder->BeginFrame(frame);
        if (script) script->BeforeFrame(frame, hooks);
        double step = script && script->StepSeconds() > 0 ? script->StepSeconds() : kHeadlessStep;
        if (session.recorder) session.recorder->Step(step);
        bool lastFrame = limit >= 0 && frame == limit;
        if (wantScreenshot && lastFrame) Engine::RequestRenderThisFrame();
        RunLoggedFrame(frame, step);
        if (Fatal::IsPending()) return Fail(Fatal::Message());
        bool quit = script && script->AfterFrame(frame, hooks);
        if (script)
            for (auto& e : script->TakeErrors()) Debug::LogError(e);
        if (!pendingError.empty()) return Fail(pendingError);
        if (quit || Application::IsQuitRequested()) break;
    }
    if (wantScreenshot) {
        std::string err;
        if (!Backends::SaveScreenshot(o.screenshotFile, err)) return Fail(err);
    }
    if (autoplay) std::cout << autoplay->ResultJson() << std::endl;
    return 0;
}

// The desktop loop: a window, real input, paced to the target frame rate.
int RunDesktop(const Options& o, const Session& session) {
    InputScript* script = session.script;
    std::string pendingError;
    ScriptHooks hooks = MakeHooks(pendingError, session);
    FramePacer pacer(Application::targetFrameRate());
    FrameTimeLog::OpenFromEnvironment();
    bool screenshotTaken = o.screenshotFile.empty();
    for (int frame = 1; !Application::IsQuitRequested(); ++frame) {
        pacer.SetRate(Application::targetFrameRate());
        double measured = pacer.Begin();
        double dt = frame == 1 ? 1.0 / 60 : measured;
        // The frame's number and step come first: the script's input is recorded as this frame's.
        if (session.recorder) session.recorder->BeginFrame(frame);
        if (script) script->BeforeFrame(frame, hooks);
        if (session.replay && script->StepSeconds() > 0) dt = script->StepSeconds();
        if (session.recorder) session.recorder->Step(dt);
        int drawnBefore = Renderer::framesRendered();
        RunLoggedFrame(frame, dt);
        if (Fatal::IsPending()) return Fail(Fatal::Message());
        if (script && script->AfterFrame(frame, hooks)) break;
        if (!pendingError.empty()) return Fail(pendingError);
        if (!screenshotTaken && frame == 30) {   // half a second in: the first screen has settled
            std::string err;
            if (!Backends::SaveScreenshot(o.screenshotFile, err)) return Fail(err);
            screenshotTaken = true;
        }
        pacer.Wait(Renderer::framesRendered() != drawnBefore);   // an idle frame just sleeps
    }
    return 0;
}
// Whether the replay came to the end the recording ended at.
int ReplayVerdict(const RecordingHeader& header) {
    if (header.endDigest.empty()) {
        Debug::Log("Replay: the recorded session did not close, so there is no end to compare");
        return 0;
    }
    if (EndStateDigest() == header.endDigest) {
        Debug::Log("Replay: the same end as the recorded session");
        return 0;
    }
    Debug::LogError("Replay: the end differs from the recorded session's");
    return kExitDiverged;
}
}  // namespace

int Program::Main(int argc, char** argv) {
    // Under a file-size limit a write that goes past it fails like one on a
    // full disk, which the preferences survive, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    auto options = CommandLine::Parse(argc, argv, error);
    if (!options) return Fail(error + "\n" + CommandLine::Usage());
    const Options& o = *options;
    if (o.help) {
        std::fputs(CommandLine::Help(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("blockpuzzle %s\n", BLOCKPUZZLE_VERSION);
        return 0;
    }
    if (!o.logFile.empty() && !Debug::SetLogFile(o.logFile))
        return Fail(o.logFile + ": cannot open the log file (" + std::strerror(errno) + ")");
    Application::SetHeadless(o.headless);
    if (o.headless) Screen::SetSize(o.screenWidth, o.screenHeight);
    std::unique_ptr<SessionReplay> replay;
    if (!o.replayFile.empty()) {
        replay = std::make_unique<SessionReplay>();
        if (!replay->Load(o.replayFile, error)) return Fail(error);
        if (!o.prefsFile.empty() && std::filesystem::exists(o.prefsFile))
            return Fail(o.prefsFile + ": exists already; a replay keeps its preferences in a fresh file (or in memory)");
        if (o.headless) Screen::SetSize(replay->Header().screenWidth, replay->Header().screenHeight);
    }
    // A recorded or replayed session derives all its randomness from one seed.
    // Headless runs without --seed are repeatable with seed 0; a player's game
    // deals from the clock unless --seed asks for a repeatable one.
    uint64_t seed = o.seedGiven ? o.seed : (o.headless ? 0 : Random::ClockSeed());
    if (replay) seed = replay->Header().seed;
    else if (!o.recordFile.empty() && !o.seedGiven) seed = std::random_device{}();
    bool deterministic = o.headless || o.seedGiven || replay || !o.recordFile.empty();
    Random::InitState(seed);
    if (deterministic) Random::SetDeterministicBase(seed);
    Resources::SetAssetsDir(AssetsFolder::Find(o.assetsDir));
    Debug::Log("Assets from " + Resources::AssetsDir());   // which copy a bug report's run read

    std::unique_ptr<InputScript> ownScript;
    if (!o.inputScript.empty()) {
        ownScript = std::make_unique<InputScript>();
        if (!ownScript->Load(o.inputScript, error)) return Fail(error);
    }
    Session session;
    session.script = replay ? &replay->Script() : ownScript.get();
    session.replay = replay != nullptr;
    std::string firstScene = replay ? replay->Header().scene : (o.scene.empty() ? kFirstScene : o.scene);
    Application::SetPersistentDataPath(DataDirFor(o));
    // Once the window is open, the first scene is read and its pictures
    // decoded on other threads, and the preferences open on one, while the
    // rest installs. Not before: the display's setup is quickest in a program
    // that has never started a thread (Backends::Install says why).
    const std::string prefsFile = replay && o.prefsFile.empty() ? ":memory:" : PrefsFileFor(o);
    bool prefsOpenedAhead = false;
    auto besideTheWindow = [&] {
        PicturePrefetch::StartForScene(SceneManager::FileOf(firstScene));
        PlayerPrefs::OpenAhead(prefsFile);
        prefsOpenedAhead = true;
    };
    if (!Backends::Install(o.headless, Application::persistentDataPath(), HouseAdsFor(o), besideTheWindow, error)) {
        PicturePrefetch::Finish();
        if (prefsOpenedAhead) PlayerPrefs::Close();
        return Fail(error, Backends::WindowMissing(o.headless) ? kExitNoDisplay : kExitFault);
    }
    StateDump::SetServicesSource([] { return Platform::ServicesAsJson(); });
    // Opened ahead, the file is waited for by the first call that needs it: the
    // splash reads no preference, so its first frame is made meanwhile.
    if (!prefsOpenedAhead) PlayerPrefs::Open(prefsFile);
    if (replay) {
        replay->RestorePrefs();
        NativeDialogs::AnswerAhead(replay->DialogAnswers());
    }
    std::unique_ptr<SessionRecorder> recorder;
    if (!o.recordFile.empty()) {
        recorder = std::make_unique<SessionRecorder>();
        RecordingHeader header{BLOCKPUZZLE_VERSION, seed, firstScene, Screen::width(), Screen::height(), PlayerPrefs::AllAsJson(), ""};
        if (!recorder->Start(o.recordFile, header, error)) return Fail(error);
        session.recorder = recorder.get();
    }

    int status = 0;
    try {
        std::optional<nlohmann::json> readAhead = PicturePrefetch::TakeScene(SceneManager::FileOf(firstScene));
        SceneManager::LoadSceneNow(firstScene, readAhead ? &*readAhead : nullptr);
        status = o.headless ? RunHeadless(o, session) : RunDesktop(o, session);
    } catch (const SceneFileError& e) {
        status = Fail(e.what());
    }
    if (recorder) recorder->End(Time::frameCount());
    if (status == 0 && !o.dumpFile.empty() && !StateDump::Write(o.dumpFile, error)) status = Fail(error);
    if (status == 0 && replay) status = ReplayVerdict(replay->Header());
    Engine::Shutdown();
    FrameTimeLog::Close();
    PlayerPrefs::Close();
    // Objects and assets go while their backends still exist.
    RoutineScheduler::StopAll();
    World::DestroyEverything();
    Backends::Uninstall();
    return status;
}
