/*
 * Adds a share button to the fading popup; the share runs as the popup's own routine and is
 * skipped without a manager.
 */
#include "screens/GameOverPopup.h"

#include "runtime/core/Fields.h"
#include "services/ScreenshotShareManager.h"

REGISTER_COMPONENT(GameOverPopup)

void GameOverPopup::Describe(Fields& f) {
    FadingPopup::Describe(f);
    f.Method("OnShareButtonClick", &GameOverPopup::OnShareButtonClick);
}

void GameOverPopup::OnShareButtonClick() {
    if (ScreenshotShareManager::instance)
        StartCoroutine(ScreenshotShareManager::instance->share("Download now on the appstore!"));
}
