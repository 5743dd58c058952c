#pragma once
// SpriteWriter: saves finished sprites as "<folder>/<name>.png" with their
// sidecar "<name>.json" (pixels per unit and pivot) and lists what it wrote.
//
//   Writing:  Write(name, image, pivot)   pivot in fractions of the sprite,
//                                         measured from its bottom-left corner
//   Report:   Failures() -> count of files that could not be written
#include <string>

#include "Geometry.h"
#include "Image.h"

class SpriteWriter {
public:
    explicit SpriteWriter(std::string folder) : folder(std::move(folder)) {}

    void Write(const std::string& name, const Image& image, Vec2 pivot = {0.5f, 0.5f});
    int Failures() const { return failures; }

    static constexpr int pixelsPerUnit = 100;  // one board cell is 100 pixels

private:
    std::string folder;
    int failures = 0;
};
