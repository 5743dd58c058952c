#pragma once
// Asset: something loaded from assets/Resources (sprite, texture, clip, font).
// Assets live until the program ends; fields refer to them by resource path.
#include <string>

#include "runtime/core/Object.h"

class Asset : public Object {
public:
    std::string resourcePath;   // "Sprites/block", as given to Resources::Load
};
