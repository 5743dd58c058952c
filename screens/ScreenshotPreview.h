#pragma once
// ShowScreenshotPreview(preview): the screenshot preview of the heads-up
// display and the game-over screen, as a frame routine: the preview is
// disabled, the screenshot manager makes its screenshots (init), then the
// preview shows the main screenshot in opaque white and is enabled again.
#include "runtime/core/Ref.h"
#include "runtime/core/Routine.h"

class RawImage;

Routine ShowScreenshotPreview(Ref<RawImage> preview);
