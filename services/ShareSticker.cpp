/*
 * Holds the sticker's image and camera, and swaps in the board picture without taking ownership of
 * the texture.
 */
#include "services/ShareSticker.h"

#include "runtime/core/Fields.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/RawImage.h"

REGISTER_COMPONENT(ShareSticker)

void ShareSticker::Describe(Fields& f) {
    f("imagePlaceholder", imagePlaceholder);
    f("screenshotCamera", screenshotCamera);
}

void ShareSticker::ReplacePlaceholder(Texture2D* texture) {
    if (imagePlaceholder) imagePlaceholder->texture = texture;
}
