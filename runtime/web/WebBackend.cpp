// The browser backend: the page's canvas with WebGL, stb_truetype, the
// page's storage, its dialogs, downloads and tabs, and Box2D for physics.
#include "runtime/backend/Backend.h"

#include "runtime/audio/AudioDevice.h"
#include "runtime/backend/box2d/Box2dPhysicsWorld.h"
#include "runtime/platform/DesktopGameServices.h"
#include "runtime/platform/HouseAds.h"
#include "runtime/platform/PlatformFacilities.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/system/UserDataFolder.h"
#include "runtime/web/LocalStoragePrefsStore.h"
#include "runtime/web/WebDialogs.h"
#include "runtime/web/WebFontRasterizer.h"
#include "runtime/web/WebShare.h"
#include "runtime/web/WebUrlOpener.h"
#include "runtime/web/WebWindow.h"

// The browser always has its canvas: there is no drawing into memory alone.
std::unique_ptr<RenderDevice> Backend::MakeMemoryRenderDevice(int, int) { return nullptr; }

// WebGL takes the RGBA bytes as they are.
PrepareUploadRow Backend::UploadRowPreparer() { return nullptr; }
void Backend::ExpectPictures() {}
void Backend::PicturesAhead(const std::vector<std::string>&) {}

std::unique_ptr<WindowDevice> Backend::MakeWindowDevice() { return std::make_unique<WebWindow>(); }

// The page's sound is OpenAlAudioDevice, which the page's entry installs on
// the main thread (Web Audio lives there): the audio module's way in, opening
// a sound card on a thread of its own, finds none in the browser.
std::unique_ptr<AudioDevice> Backend::OpenAudioDevice(std::string* error) {
    if (error) *error = "the browser's sound is OpenAL, installed by the page";
    return nullptr;
}
void Backend::ReleaseAudioThread() {}

std::unique_ptr<FontRasterizer> Backend::MakeFontRasterizer() { return std::make_unique<WebFontRasterizer>(); }
std::unique_ptr<PrefsStore> Backend::MakePrefsStore() { return std::make_unique<LocalStoragePrefsStore>(); }
std::unique_ptr<PhysicsWorld> Backend::MakePhysicsWorld() { return std::make_unique<Box2dPhysicsWorld>(); }

PlatformFacilities Backend::MakePlatformFacilities(const std::string&, const HouseAdsSettings& houseAds) {
    return {std::make_unique<HouseAds>(houseAds), std::make_unique<DesktopGameServices>(),
            std::make_unique<WebDialogs>(), std::make_unique<WebShare>(), std::make_unique<WebUrlOpener>()};
}

// The page keeps the player's files in its own storage (see
// LocalStoragePrefsStore); this folder is the in-memory file system's, for
// the few files a run writes beside the preferences.
std::string Backend::UserDataFolder() {
    ::UserDataFolder::Ensure("/data");
    return "/data";
}
