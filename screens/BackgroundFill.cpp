/*
 * Each frame, scales the background evenly over the main camera's view and moves it there.
 */
#include "screens/BackgroundFill.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteRenderer.h"

REGISTER_COMPONENT(BackgroundFill)

void BackgroundFill::Start() { instance = GetComponent<BackgroundFill>(); }

void BackgroundFill::LateUpdate() { Fit(); }

void BackgroundFill::Fit() {
    Camera* camera = Camera::main();
    auto* picture = GetComponent<SpriteRenderer>();
    if (!camera || !picture || !picture->sprite) return;
    Vector2 size = picture->sprite->sizeInUnits();
    if (size.x <= 0 || size.y <= 0) return;
    Vector2 pixels = camera->pixelSize();
    float unitsPerPixel = camera->unitsPerPixel();
    // The larger ratio wins, so neither side falls short: a 7.2 x 12.8 sprite under a 9 x 12.8
    // view gets 1.25 and overhangs vertically.
    float scale = std::max({1.0f, pixels.x * unitsPerPixel / size.x, pixels.y * unitsPerPixel / size.y});
    Transform* t = transform();
    t->localScale = {scale, scale, 1};
    Vector3 eye = camera->transform()->position();
    // Keeps its own z, so the drawing depth stays as placed.
    t->SetPosition({eye.x, eye.y, t->position().z});
}
