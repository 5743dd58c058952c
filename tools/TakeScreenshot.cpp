#include "tools/TakeScreenshot.h"

#include <filesystem>
#include <memory>

#include "runtime/core/Fields.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/RenderTexture.h"
#include "screens/BackgroundFill.h"

REGISTER_COMPONENT(TakeScreenshot)

namespace fs = std::filesystem;

namespace {
struct StoreSize {
    const char* folder;
    int width, height;   // portrait
};

// In the order they are taken; the first folder numbers the sets.
constexpr StoreSize kStoreSizes[] = {
    {"listing/3.5/", 640, 960},    {"listing/4/", 640, 1096},     {"listing/4.7/", 750, 1334},
    {"listing/5.5/", 1242, 2208},  {"listing/ipad/", 768, 1004},  {"listing/ipadPRO/", 2048, 2732},
};

std::string SetFile(const std::string& folder, int number) { return folder + std::to_string(number) + ".png"; }
}  // namespace

void TakeScreenshot::Describe(Fields& f) {
    f("LandscapeScreenshots", LandscapeScreenshots);
    f("currentscreenNumber", currentscreenNumber);
}

// The folders are made at the first press of K, not here: every player's
// start would otherwise leave an empty "listing" tree in the working directory.
void TakeScreenshot::Start() { SkipExistingSets(); }

void TakeScreenshot::Update() {
    // One set at a time: a second set started during the first would take the
    // stopped clock for the game's and leave it stopped for good.
    if (Input::GetKeyDown("k") && !takingSet) StartCoroutine(takeAllScreenShots());
}

void TakeScreenshot::createDir(const std::string& dir) {
    if (!fs::exists(dir)) fs::create_directory(dir);
}

void TakeScreenshot::CreateAllDirectories() {
    createDir("listing");
    for (const StoreSize& size : kStoreSizes) createDir(size.folder);
    SkipExistingSets();
}

void TakeScreenshot::SkipExistingSets() {
    std::error_code unreadable;   // a folder that cannot be read holds no set to skip
    while (fs::exists(SetFile(kStoreSizes[0].folder, currentscreenNumber), unreadable)) ++currentscreenNumber;
}

Routine TakeScreenshot::takeAllScreenShots() {
    takingSet = true;
    float timeScale = Time::timeScale();
    Time::SetTimeScale(0);
    shotFailed = false;
    try {
        CreateAllDirectories();
    } catch (const fs::filesystem_error& e) {
        Debug::LogError(std::string("TakeScreenshot: ") + e.what());
        shotFailed = true;
    }
    for (const StoreSize& size : kStoreSizes) {
        if (shotFailed) break;   // the rest of a set that cannot be written is not taken
        co_await TakeHQScreenshot(size.folder, size.width, size.height);
    }
    if (!shotFailed) currentscreenNumber += 1;
    // Restored even after a failure: a stopped clock would freeze the game.
    Time::SetTimeScale(timeScale);
    takingSet = false;
}

// The background covers the camera's view of the picture's shape, not the screen's.
void TakeScreenshot::FitBackground() {
    if (BackgroundFill::instance) BackgroundFill::instance->Fit();
}

Routine TakeScreenshot::TakeHQScreenshot(std::string path, int resWidth, int resHeight) {
    if (LandscapeScreenshots) std::swap(resWidth, resHeight);
    Camera* camera = Camera::main();
    if (!camera) {
        Debug::LogError("TakeScreenshot: no main camera");
        shotFailed = true;
        co_return;
    }
    auto target = std::make_unique<RenderTexture>(resWidth, resHeight);
    camera->targetTexture = target.get();
    FitBackground();
    camera->Render();
    std::vector<uint8_t> pixels = target->ReadPixels();
    camera->targetTexture = nullptr;
    FitBackground();
    target.reset();
    std::string file = SetFile(path, currentscreenNumber);
    if (!PngCodec::WriteRgbFile(file, pixels, resWidth, resHeight)) {
        Debug::LogError("TakeScreenshot: cannot write " + file);
        shotFailed = true;
        co_return;
    }
    co_await NextFrame();
}
