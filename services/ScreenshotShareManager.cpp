#include "services/ScreenshotShareManager.h"

#include "core/Fields.h"
#include "core/Log.h"

REGISTER_COMPONENT(ScreenshotShareManager)

void ScreenshotShareManager::Describe(Fields& f) { f("useSticker", useSticker); }

void ScreenshotShareManager::Awake() { instance = this; }

Routine ScreenshotShareManager::init() { co_return; }

Routine ScreenshotShareManager::share(std::string shareMessage) {
    Debug::Log("share: " + shareMessage);
    co_return;
}
