/*
 * Works out a sprite's world size and keeps sprites made in code alive in one static list.
 */
#include "runtime/render/Sprite.h"

#include <vector>

namespace {
// Sprites made in code live as long as loaded ones do: until the program ends.
std::vector<std::unique_ptr<Sprite>>& MadeInCode() {
    static std::vector<std::unique_ptr<Sprite>> sprites;
    return sprites;
}
}

Vector2 Sprite::sizeInUnits() const {
    // Without a texture or a positive scale the size is zero; 200 x 100 pixels at 50 per unit give
    // 4 x 2.
    if (!texture || pixelsPerUnit <= 0) return {};
    return {texture->width() / pixelsPerUnit, texture->height() / pixelsPerUnit};
}

Sprite* Sprite::Create(Texture2D* texture, float pixelsPerUnit, Vector2 pivot) {
    auto s = std::make_unique<Sprite>();
    s->texture = texture;
    s->pixelsPerUnit = pixelsPerUnit;
    s->pivot = pivot;
    MadeInCode().push_back(std::move(s));
    return MadeInCode().back().get();
}

Sprite* Sprite::Create(std::unique_ptr<Texture2D> texture, float pixelsPerUnit, Vector2 pivot) {
    // Moving the unique_ptr afterwards does not move the texture, so the raw pointer stays valid.
    Sprite* s = Create(texture.get(), pixelsPerUnit, pivot);
    s->ownedTexture = std::move(texture);
    return s;
}
