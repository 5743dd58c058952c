#pragma once
// ScreenshotShareManager: pictures of the game to share with a short text.
//
// Two stages, each a few frames long, when the game-over screen opens: the
// screenshot camera renders the board into its target (the main screenshot),
// then the share sticker shows that picture in a layout of its own, which the
// sticker's camera renders into a second target (the sticker screenshot).
// Both captures are taken at the end of a frame, after the cameras have drawn.
//
//   init()                               frame routine: InitializeMainScreenshot, then
//                                        InitializeShareStickerScreenshot; both pictures new
//   InitializeMainScreenshot()           camera on, end of frame, capture, end of frame, camera off
//   InitializeShareStickerScreenshot()   sticker on with the main screenshot, end of frame, capture,
//                                        end of frame, sticker off
//   share(shareMessage)                  frame routine: shares the sticker screenshot (useSticker), or
//                                        the whole screen captured at the end of this frame, with the
//                                        text; without a sticker screenshot nothing is shared
//   TakeScreenshotFromRenderTexture(t)   a new RGBA picture of the target's last render (mip chain flagged)
//   TakeScreenshotFromEntireScreen()     a new RGB picture of the screen
//   TakeScreenshotFromScreenArea(area)   a new RGB picture of the area (from its bottom-left corner,
//                                        width x height); no area: the whole screen
//
// The manager owns its two pictures: a new init() drops the old ones, and
// anything still showing them (the preview) then shows nothing.
#include <memory>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Texture2D.h"

class Camera;
class RenderTexture;
class ScreenArea;
class ShareSticker;

class ScreenshotShareManager : public Component {
    COMPONENT(ScreenshotShareManager)
public:
    static inline Ref<ScreenshotShareManager> instance;
    Ref<ShareSticker> shareSticker;
    Ref<Camera> screenshotCamera;
    Ref<Texture2D> mainScreenshot;
    Ref<Texture2D> shareStickerScreenshot;
    bool useSticker = true;

    Routine init();
    Routine InitializeMainScreenshot();
    Routine InitializeShareStickerScreenshot();
    Routine share(std::string shareMessage);

    static std::unique_ptr<Texture2D> TakeScreenshotFromRenderTexture(const RenderTexture& renderTexture);
    static std::unique_ptr<Texture2D> TakeScreenshotFromEntireScreen();
    static std::unique_ptr<Texture2D> TakeScreenshotFromScreenArea(const ScreenArea* area);

    void Describe(Fields& f) override;
    void Awake() override;

private:
    std::unique_ptr<Texture2D> ownMainScreenshot;
    std::unique_ptr<Texture2D> ownStickerScreenshot;
};
