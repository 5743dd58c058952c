/*
 * Loads the next scene behind a progress bar and holds it back for a minimum time. The routine
 * begun in Start creates the load operation that Update reads each frame.
 */
#include "screens/SplashScreen.h"

#include "runtime/core/Fields.h"
#include "runtime/core/SceneManager.h"
#include "runtime/ui/Image.h"

REGISTER_COMPONENT(SplashScreen)

void SplashScreen::Describe(Fields& f) {
    f("sceneToLoadName", sceneToLoadName);
    f("minLoadingSeconds", minLoadingSeconds);
    f("loadingBar", loadingBar);
}

void SplashScreen::Start() { StartCoroutine(LoadingRoutine()); }

void SplashScreen::Update() {
    if (loadingOperation && loadingBar) loadingBar->fillAmount = loadingOperation->progress;
}

Routine SplashScreen::LoadingRoutine() {
    loadingOperation = SceneManager::LoadSceneAsync(sceneToLoadName);
    // Set before the wait, or a quick load could replace the splash early.
    loadingOperation->allowSceneActivation = false;
    co_await WaitForSeconds(minLoadingSeconds);
    loadingOperation->allowSceneActivation = true;
}
