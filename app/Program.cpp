#include "app/Program.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/AssetsFolder.h"
#include "app/Autoplay.h"
#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/RunLimits.h"
#include "app/StateDump.h"
#include "core/Fatal.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/Routine.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "prefs/PlayerPrefs.h"
#include "render/Screen.h"
#include "system/FramePacer.h"
#include "system/UserDataFolder.h"

namespace {
constexpr const char* kFirstScene = "Splash";
constexpr int kExitFault = 2;
constexpr double kHeadlessStep = 1.0 / 60;

int Fail(const std::string& message) {
    std::fprintf(stderr, "blockpuzzle: %s\n", message.c_str());
    return kExitFault;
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

ScriptHooks MakeHooks(std::string& pendingError) {
    ScriptHooks h;
    h.screenPointOf = [](const std::string& path) { return Backends::ScreenPointOf(path); };
    h.deliverAdEvent = [](const std::string& e) { Backends::DeliverAdEvent(e); };
    h.answerDialog = [](const std::string& a) { Backends::AnswerDialog(a); };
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

// The fixed-step loop of tests and benchmarks: no window, no pacing.
int RunHeadless(const Options& o, InputScript* script) {
    std::string pendingError;
    ScriptHooks hooks = MakeHooks(pendingError);
    std::unique_ptr<Autoplay> autoplay;
    if (o.autoplayGames > 0) autoplay = std::make_unique<Autoplay>(o.autoplayGames);
    int limit = o.frames;
    if (limit < 0) limit = autoplay ? kMaxFrame : (script ? std::max(script->LastFrame(), 1) : 1);
    bool wantScreenshot = !o.screenshotFile.empty();
    for (int frame = 1; frame <= limit; ++frame) {
        if (autoplay) {
            if (autoplay->Done()) break;
            autoplay->BeforeFrame();
        }
        if (script) script->BeforeFrame(frame, hooks);
        bool lastFrame = limit >= 0 && frame == limit;
        if (wantScreenshot && lastFrame) Engine::RequestRenderThisFrame();
        Engine::RunFrame(kHeadlessStep);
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
int RunDesktop(const Options& o, InputScript* script) {
    std::string pendingError;
    ScriptHooks hooks = MakeHooks(pendingError);
    FramePacer pacer(Application::targetFrameRate());
    bool screenshotTaken = o.screenshotFile.empty();
    for (int frame = 1; !Application::IsQuitRequested(); ++frame) {
        pacer.SetRate(Application::targetFrameRate());
        double dt = pacer.Begin();
        if (script) script->BeforeFrame(frame, hooks);
        Engine::RunFrame(frame == 1 ? 1.0 / 60 : dt);
        if (Fatal::IsPending()) return Fail(Fatal::Message());
        if (script && script->AfterFrame(frame, hooks)) break;
        if (!pendingError.empty()) return Fail(pendingError);
        if (!screenshotTaken && frame == 30) {   // half a second in: the first screen has settled
            std::string err;
            if (!Backends::SaveScreenshot(o.screenshotFile, err)) return Fail(err);
            screenshotTaken = true;
        }
        pacer.Wait();
    }
    return 0;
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
    uint64_t seed = o.seedGiven ? o.seed : 0;
    Random::InitState(seed);
    if (o.headless || o.seedGiven) Random::SetDeterministicBase(seed);
    Resources::SetAssetsDir(AssetsFolder::Find(o.assetsDir));
    Debug::Log("Assets from " + Resources::AssetsDir());   // which copy a bug report's run read

    std::unique_ptr<InputScript> script;
    if (!o.inputScript.empty()) {
        script = std::make_unique<InputScript>();
        if (!script->Load(o.inputScript, error)) return Fail(error);
    }
    Application::SetPersistentDataPath(DataDirFor(o));
    if (!Backends::Install(o.headless, Application::persistentDataPath(), error)) return Fail(error);
    StateDump::SetServicesSource([] { return Platform::ServicesAsJson(); });
    PlayerPrefs::Open(PrefsFileFor(o));

    int status = 0;
    try {
        SceneManager::LoadSceneNow(o.scene.empty() ? kFirstScene : o.scene);
        status = o.headless ? RunHeadless(o, script.get()) : RunDesktop(o, script.get());
    } catch (const SceneFileError& e) {
        status = Fail(e.what());
    }
    if (status == 0 && !o.dumpFile.empty() && !StateDump::Write(o.dumpFile, error)) status = Fail(error);
    Engine::Shutdown();
    PlayerPrefs::Close();
    // Objects and assets go while their backends still exist.
    RoutineScheduler::StopAll();
    World::DestroyEverything();
    Backends::Shutdown();
    return status;
}
