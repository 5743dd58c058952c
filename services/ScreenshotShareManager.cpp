/*
 * Turns rendered frames into textures and passes one of them to the platform's share as PNG. init
 * runs the two capture stages in order, because the sticker shows the picture the first stage
 * stored in mainScreenshot. share then uses the finished sticker picture or captures the whole
 * screen itself. The coroutines check their scene references again after each wait, since an
 * object can be gone by the next frame.
 */
#include "services/ScreenshotShareManager.h"

#include <algorithm>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/engine/Engine.h"
#include "runtime/platform/Platform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/RenderTexture.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"
#include "services/ScreenArea.h"
#include "services/ShareSticker.h"

REGISTER_COMPONENT(ScreenshotShareManager)

namespace {
// A screen capture is opaque: its alpha is dropped.
std::unique_ptr<Texture2D> RgbPicture(int width, int height, std::vector<uint8_t> rgba) {
    // Alpha is the fourth byte of each pixel, so the loop touches bytes 3, 7, 11 and so on.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    auto picture = std::make_unique<Texture2D>(width, height);
    picture->SetPixels(std::move(rgba));
    picture->format = TextureFormat::RGB24;
    return picture;
}

// The platform's share, as a routine of the manager's own.
Routine ShareOnThePlatform(std::string text, std::vector<uint8_t> png) {
    // Text and image are by-value parameters, so they live in the routine's own frame and do not
    // depend on the caller's locals.
    Platform::share().ShareTextWithImage(text, png, "");
    co_return;
}
}  // namespace

void ScreenshotShareManager::Describe(Fields& f) {
    f("shareSticker", shareSticker);
    f("screenshotCamera", screenshotCamera);
    f("useSticker", useSticker);
}

void ScreenshotShareManager::Awake() { instance = this; }

Routine ScreenshotShareManager::init() {
    co_await InitializeMainScreenshot();
    co_await InitializeShareStickerScreenshot();
}

Routine ScreenshotShareManager::InitializeMainScreenshot() {
    // Leaving here keeps the main screenshot of an earlier run, if there was one.
    if (!screenshotCamera) co_return;
    screenshotCamera->gameObject()->SetActive(true);
    // The camera was only just switched on; its target holds the new picture once this frame has
    // been drawn.
    co_await EndOfFrame();
    if (screenshotCamera && screenshotCamera->targetTexture) {
        // The assignment frees the previous picture, so mainScreenshot has to be pointed at the
        // new one straight after.
        ownMainScreenshot = TakeScreenshotFromRenderTexture(*screenshotCamera->targetTexture);
        mainScreenshot = ownMainScreenshot.get();
    }
    co_await EndOfFrame();
    if (screenshotCamera) screenshotCamera->gameObject()->SetActive(false);
}

Routine ScreenshotShareManager::InitializeShareStickerScreenshot() {
    if (!shareSticker) co_return;
    shareSticker->gameObject()->SetActive(true);
    // Set before the wait, so that the sticker's camera draws this frame with the new board
    // picture in place.
    shareSticker->ReplacePlaceholder(mainScreenshot);
    co_await EndOfFrame();
    Camera* camera = shareSticker ? shareSticker->screenshotCamera.get() : nullptr;
    if (camera && camera->targetTexture) {
        ownStickerScreenshot = TakeScreenshotFromRenderTexture(*camera->targetTexture);
        shareStickerScreenshot = ownStickerScreenshot.get();
    }
    co_await EndOfFrame();
    if (shareSticker) shareSticker->gameObject()->SetActive(false);
}

Routine ScreenshotShareManager::share(std::string shareMessage) {
    // Owns the screen capture until the routine ends; picture only points at it, or at the
    // manager's sticker screenshot.
    std::unique_ptr<Texture2D> wholeScreen;
    Texture2D* picture = shareStickerScreenshot;
    if (!useSticker) {
        Engine::RequestRenderThisFrame();   // a headless run draws only when asked
        co_await EndOfFrame();
        wholeScreen = TakeScreenshotFromEntireScreen();
        picture = wholeScreen.get();
    }
    if (!picture) co_return;
    // The PNG is encoded before the share routine starts, so that routine never needs the texture
    // itself.
    StartCoroutine(ShareOnThePlatform(shareMessage, picture->EncodeToPNG()));
    co_await NextFrame();
}

std::unique_ptr<Texture2D> ScreenshotShareManager::TakeScreenshotFromRenderTexture(const RenderTexture& renderTexture) {
    std::unique_ptr<Texture2D> picture = renderTexture.ToTexture();
    picture->mipChain = true;
    return picture;
}

std::unique_ptr<Texture2D> ScreenshotShareManager::TakeScreenshotFromEntireScreen() {
    return RgbPicture(Screen::width(), Screen::height(), Renderer::CaptureScreen());
}

// Screen pixels count from the bottom-left, the captured rows from the top.
std::unique_ptr<Texture2D> ScreenshotShareManager::TakeScreenshotFromScreenArea(const ScreenArea* area) {
    if (!area) return TakeScreenshotFromEntireScreen();
    const int screenW = Screen::width(), screenH = Screen::height();
    const int w = std::max(area->width, 0), h = std::max(area->height, 0);
    const int left = static_cast<int>(area->bottomLeft.x);
    // With a screen 800 high, a bottom edge at 100 and h = 200, top is 500: rows 500 to 699 are
    // copied, and row 699 is the one 100 pixels above the bottom.
    const int top = screenH - static_cast<int>(area->bottomLeft.y) - h;
    std::vector<uint8_t> screen = Renderer::CaptureScreen();
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = left + x, sy = top + y;
            // Parts of the area off the screen keep the zero fill and come out black once
            // RgbPicture sets their alpha; the picture stays w x h.
            if (sx < 0 || sy < 0 || sx >= screenW || sy >= screenH || screen.empty()) continue;
            // Four bytes per pixel, row by row: on a screen 100 wide, sx = 5 and sy = 2 start at
            // byte 820. The cast to size_t keeps the product out of int range limits.
            std::copy_n(&screen[(static_cast<size_t>(sy) * screenW + sx) * 4], 4, &rgba[(static_cast<size_t>(y) * w + x) * 4]);
        }
    return RgbPicture(w, h, std::move(rgba));
}
