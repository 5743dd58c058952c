// The desktop backend: SDL2 (window, drawing, dialogs, clipboard, URL opener,
// data folder), SDL_ttf, SDL_mixer, SQLite, and Box2D for physics.
#include "runtime/backend/Backend.h"

#include <SDL.h>

#include "runtime/backend/box2d/Box2dPhysicsWorld.h"
#include "runtime/backend/desktop/DesktopDialogs.h"
#include "runtime/backend/desktop/DesktopShare.h"
#include "runtime/backend/desktop/DesktopUrlOpener.h"
#include "runtime/backend/desktop/MixerAudioDevice.h"
#include "runtime/backend/desktop/SdlRenderDevice.h"
#include "runtime/backend/desktop/SdlStartMemory.h"
#include "runtime/backend/desktop/SdlTtfFontRasterizer.h"
#include "runtime/backend/desktop/SdlWindow.h"
#include "runtime/backend/desktop/SqlitePrefsStore.h"
#include "runtime/platform/DesktopGameServices.h"
#include "runtime/platform/HouseAds.h"
#include "runtime/platform/PlatformFacilities.h"

// Draws into memory of the given size instead of a window; the caller owns the result.
std::unique_ptr<RenderDevice> Backend::MakeMemoryRenderDevice(int width, int height) {
    return SdlRenderDevice::CreateSoftware(width, height);
}

// Hands back the function itself rather than calling it, so a caller can prepare rows without
// holding a render device.
PrepareUploadRow Backend::UploadRowPreparer() { return SdlRenderDevice::PrepareRow; }

// The window's textures in software: their memory mapped in meanwhile.
void Backend::ExpectPictures() { SdlStartMemory::ExpectPictures(); }
// The file names go on to the same SdlStartMemory that ExpectPictures sets going.
void Backend::PicturesAhead(const std::vector<std::string>& files) { SdlStartMemory::OpenFor(files); }

std::unique_ptr<WindowDevice> Backend::MakeWindowDevice() { return std::make_unique<SdlWindow>(); }

std::unique_ptr<AudioDevice> Backend::OpenAudioDevice(std::string* error) { return MixerAudioDevice::Open(error); }
void Backend::ReleaseAudioThread() { MixerAudioDevice::ReleaseThreadState(); }

std::unique_ptr<FontRasterizer> Backend::MakeFontRasterizer() { return std::make_unique<SdlTtfFontRasterizer>(); }
std::unique_ptr<PrefsStore> Backend::MakePrefsStore() { return std::make_unique<SqlitePrefsStore>(); }
std::unique_ptr<PhysicsWorld> Backend::MakePhysicsWorld() { return std::make_unique<Box2dPhysicsWorld>(); }

// The initializers are positional: ads, game services, dialogs, share, URL opener. Their order has
// to match what PlatformFacilities expects. Of the five, only DesktopShare gets dataDir, because
// it writes shared pictures there.
PlatformFacilities Backend::MakePlatformFacilities(const std::string& dataDir, const HouseAdsSettings& houseAds) {
    return {std::make_unique<HouseAds>(houseAds), std::make_unique<DesktopGameServices>(),
            std::make_unique<DesktopDialogs>(), std::make_unique<DesktopShare>(dataDir),
            std::make_unique<DesktopUrlOpener>()};
}

std::string Backend::UserDataFolder() {
    // SDL builds the folder from these two names and creates it if needed. Changing either one
    // points the program at a different folder, and the player's existing files stay behind in the
    // old one.
    char* path = SDL_GetPrefPath("BlockPuzzle", "blockpuzzle");
    // Without a folder from SDL the current directory serves, so the result is never empty on this
    // path.
    if (!path) return ".";
    std::string dir = path;
    // SDL allocated the path, so SDL_free releases it, after the copy into dir.
    SDL_free(path);
    // SDL ends the path with a separator; one trailing slash is dropped, so "/data/blockpuzzle/"
    // becomes "/data/blockpuzzle".
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}
