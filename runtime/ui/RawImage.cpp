/*
 * Draws the texture over the element's frame as a single quad, leaving the source rectangle at its
 * default.
 */
#include "runtime/ui/RawImage.h"

#include "runtime/core/Fields.h"

REGISTER_COMPONENT(RawImage)

void RawImage::Describe(Fields& f) {
    Graphic::Describe(f);
    f("texture", texture);
}

void RawImage::Draw(const UIDrawContext& ctx) {
    RectFrame f = frame();
    UIDraw::Quad(ctx, f.toScreen, f.min, f.max(), texture.get(), {}, DrawColor(ctx.groupAlpha));
}
