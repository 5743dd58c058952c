#pragma once
// RenderResources: the Resources loaders for pictures.
//   Texture2D   "<name>.png"
//   Sprite      "<name>.png" with the optional sidecar "<name>.json"
//               { "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t] }
// They register themselves when the program starts; RegisterLoaders() is for
// code that clears the loaders and wants them back.
#include <memory>
#include <string>

class Sprite;

class RenderResources {
public:
    static void RegisterLoaders();
    // Reads a sprite's sidecar settings; a malformed sidecar throws SceneFileError.
    static void ReadSpriteSettings(const std::string& sidecarFile, Sprite& sprite);
};
