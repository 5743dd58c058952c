#include "services/ShareSticker.h"

#include "core/Fields.h"
#include "render/Camera.h"
#include "ui/RawImage.h"

REGISTER_COMPONENT(ShareSticker)

void ShareSticker::Describe(Fields& f) {
    f("imagePlaceholder", imagePlaceholder);
    f("screenshotCamera", screenshotCamera);
}

void ShareSticker::ReplacePlaceholder(Texture2D* texture) {
    if (imagePlaceholder) imagePlaceholder->texture = texture;
}
