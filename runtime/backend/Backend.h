#pragma once
// Backend: the one seam between the runtime and the libraries it runs on.
//
// Each facility is an interface of the runtime; the backend this build was
// configured with (CMake's BLOCKPUZZLE_BACKEND) makes them, and nothing
// outside its folder names an implementation or includes its libraries:
//   desktop   runtime/backend/desktop/DesktopBackend.cpp   SDL2, SDL_ttf, SDL_mixer, SQLite
//   web       runtime/web/WebBackend.cpp                   WebGL, stb_truetype, the page's storage
// Both use runtime/backend/box2d/ for physics.
//
//   MakeMemoryRenderDevice(w, h)     a RenderDevice drawing into memory (headless runs, tests);
//                                    null where the backend has none
//   UploadRowPreparer()              what writes RGBA8 pixels, on any thread, as this backend's
//                                    drawing device uploads them (PrepareUploadRow, for a
//                                    PreparedUpload); null where it uploads them as they are
//   ExpectPictures()                 the first scene's pictures are being read ahead: their
//                                    names will follow (PicturesAhead)
//   PicturesAhead(files)             the first scene's pictures, named as they are being decoded
//                                    ahead (PicturePrefetch): the drawing device may get ready for
//                                    their textures meanwhile, on any thread, waiting for nothing
//   MakeWindowDevice()               the window and its events (WindowDevice), not yet open;
//                                    an open one makes the RenderDevice that draws into it
//   OpenAudioDevice(&error)          the sound card (AudioDevice); null with the reason when there is none
//   ReleaseAudioThread()             for the thread that opened the sound card, before it ends
//   MakeFontRasterizer()             glyph coverage from font files (FontRasterizer)
//   MakePrefsStore()                 where PlayerPrefs keeps its values between runs (PrefsStore)
//   MakePhysicsWorld()               the world behind colliders and rigid bodies (PhysicsWorld)
//   MakePlatformFacilities(dataDir, houseAds)   ads SDK, game services, dialogs, share and URL
//                                    opener of a player's machine (the scripted twins are the runtime's)
//   UserDataFolder()                 the platform's per-user folder for this game
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/RenderDevice.h"

class AudioDevice;
class FontRasterizer;
class PhysicsWorld;
class PrefsStore;
class WindowDevice;
struct HouseAdsSettings;
struct PlatformFacilities;

class Backend {
public:
    static std::unique_ptr<RenderDevice> MakeMemoryRenderDevice(int width, int height);
    static PrepareUploadRow UploadRowPreparer();
    static void ExpectPictures();
    static void PicturesAhead(const std::vector<std::string>& files);
    static std::unique_ptr<WindowDevice> MakeWindowDevice();
    static std::unique_ptr<AudioDevice> OpenAudioDevice(std::string* error);
    static void ReleaseAudioThread();
    static std::unique_ptr<FontRasterizer> MakeFontRasterizer();
    static std::unique_ptr<PrefsStore> MakePrefsStore();
    static std::unique_ptr<PhysicsWorld> MakePhysicsWorld();
    static PlatformFacilities MakePlatformFacilities(const std::string& dataDir, const HouseAdsSettings& houseAds);
    static std::string UserDataFolder();
};
