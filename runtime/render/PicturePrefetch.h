#pragma once
// PicturePrefetch: the pictures the first scene shows, decoded on threads of
// their own while the window opens, so the first frame does not wait for them.
//   PicturePrefetch::StartForScene(sceneFile)   reads the scene file on a thread and
//                         decodes there every picture under Resources/ that its
//                         fields name ("Sprites/background" -> Sprites/background.png)
//   PicturePrefetch::Take(file, rgba, w, h, prepared)   the picture's pixels when it was
//                         prefetched (waiting for it if it is still being decoded),
//                         once, with the same pixels made ready for the drawing
//                         device's upload (Backend::PrepareUpload, on the decoding
//                         thread too); false when it was not: the caller decodes it itself
//   PicturePrefetch::Finish()   drops what was not taken (the first frame is drawn)
//
// The pixels are the ones the picture's own decoding would give (the same
// decoder), only earlier; a name that is no picture costs a failed look-up.
#include <cstdint>
#include <string>
#include <vector>

struct PreparedUpload;

class PicturePrefetch {
public:
    static void StartForScene(const std::string& sceneFile);
    static bool Take(const std::string& file, std::vector<uint8_t>& rgba, int& width, int& height,
                     PreparedUpload& prepared);
    static void Finish();
};
