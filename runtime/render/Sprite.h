#pragma once
// Sprite: a texture with a size in world units (pixelsPerUnit) and a pivot.
// Loaded from Resources as "<name>.png" with an optional "<name>.json" beside
// it: { "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t] }.
//   sizeInUnits()                          the picture's size in world units
//   Sprite::Create(texture, ppu, pivot)    a sprite made in code; kept until the program ends
//   Sprite::Create(std::move(owned), ...)  the same, and the sprite keeps the texture
#include <memory>

#include "runtime/core/Asset.h"
#include "runtime/core/Math.h"
#include "runtime/render/Texture2D.h"

// The edges a sliced image keeps unstretched, in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite : public Asset {
public:
    Texture2D* texture = nullptr;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};   // 0..1 from the bottom-left of the picture
    SpriteBorder border;

    Vector2 sizeInUnits() const;
    static Sprite* Create(Texture2D* texture, float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f});
    static Sprite* Create(std::unique_ptr<Texture2D> texture, float pixelsPerUnit = 100,
                          Vector2 pivot = {0.5f, 0.5f});

private:
    std::unique_ptr<Texture2D> ownedTexture;
};
