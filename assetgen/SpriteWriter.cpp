/*
 * Writes a sprite's image and its JSON sidecar, and keeps a running count of sprites that failed.
 */
#include "SpriteWriter.h"

#include <cstdio>
#include <fstream>

namespace {

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

}  // namespace

void SpriteWriter::Write(const std::string& name, const Image& image, Vec2 pivot) {
    std::string base = folder + "/" + name;
    bool ok = image.WritePng(base + ".png");
    std::ofstream json(base + ".json", std::ios::binary);
    json << "{\"pixelsPerUnit\": " << pixelsPerUnit << ", \"pivot\": [" << Number(pivot.x) << ", " << Number(pivot.y)
         << "]}\n";
    // Either file failing marks the sprite as failed, but it is counted once, not per file.
    ok = ok && json.good();
    if (!ok) ++failures;
    std::printf("%-8s Sprites/%s.png %dx%d\n", ok ? "wrote" : "FAILED", name.c_str(), image.Width(), image.Height());
}
