#pragma once
// PicturePrefetch: the first scene read, and the pictures it shows decoded, on
// two threads of their own while the window opens, so the first frame does not
// wait for them.
//   PicturePrefetch::StartForScene(sceneFile)   reads the scene file on a thread and
//                         decodes there, and on one more, every picture its fields
//                         name, in the scene's order: the file its texture will ask
//                         for (Resources::FileOf, "Sprites/background" ->
//                         .../Resources/Sprites/background.png)
//   PicturePrefetch::TakeScene(sceneFile)   the scene as SceneLoader::ReadFile reads it
//                         (waiting for it), once, to build it from; its fault is thrown
//                         here as there; nothing when it was not prefetched
//   PicturePrefetch::Take(file, prepared, w, h)   the picture's pixels made ready for
//                         the drawing device's upload (Backend::UploadRowPreparer,
//                         on the decoding thread) when it was prefetched (waiting
//                         for it if it is being decoded), once, and its size; false
//                         when it was not, is not begun yet, or could not be read:
//                         the caller decodes it itself
//   PicturePrefetch::BeingDecoded(file)   whether a Take of it now would wait: it is
//                         prefetched, begun and not done yet
//   PicturePrefetch::Finish()   drops what was not taken (the first frame is drawn)
//                         and ends the threads, after the picture each is decoding
//
// The pixels are the ones the picture's own decoding would give (the same
// decoder), only earlier; a name that is no picture costs a failed look-up.
// Where the device takes RGBA8 as it is (Backend::UploadRowPreparer is null)
// only the scene is read ahead.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct PreparedUpload;

class PicturePrefetch {
public:
    static void StartForScene(const std::string& sceneFile);
    static std::optional<nlohmann::json> TakeScene(const std::string& sceneFile);
    static bool Take(const std::string& file, PreparedUpload& prepared, int& width, int& height);
    static bool BeingDecoded(const std::string& file);
    static void Finish();
};
