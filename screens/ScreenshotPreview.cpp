/*
 * Fills a preview image with the manager's main screenshot once init has finished.
 */
#include "screens/ScreenshotPreview.h"

#include "services/ScreenshotShareManager.h"
#include "runtime/ui/RawImage.h"

Routine ShowScreenshotPreview(Ref<RawImage> preview) {
    if (preview) preview->SetEnabled(false);
    Ref<ScreenshotShareManager> screenshots = ScreenshotShareManager::instance;
    if (screenshots) co_await screenshots->init();
    // Tested after the wait, since the preview may have gone meanwhile; a null one still gets the
    // screenshots made.
    if (!preview) co_return;
    preview->color = Color::white();
    preview->texture = screenshots ? screenshots->mainScreenshot.get() : nullptr;
    preview->SetEnabled(true);
}
