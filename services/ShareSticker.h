#pragma once
// ShareSticker: the picture the game shares, a layout of its own (the logo,
// the board's screenshot, the score and a line of text) on a canvas bound to
// its own camera, which renders it into an off-screen image. Its object is
// switched on only for the capture.
//
//   imagePlaceholder        the raw image that shows the board's screenshot
//   screenshotCamera        the camera whose target the sticker is rendered into
//   ReplacePlaceholder(t)   shows the texture in imagePlaceholder
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Camera;
class RawImage;
class Texture2D;

class ShareSticker : public Component {
    COMPONENT(ShareSticker)
public:
    Ref<RawImage> imagePlaceholder;
    Ref<Camera> screenshotCamera;

    void ReplacePlaceholder(Texture2D* texture);

    void Describe(Fields& f) override;
};
