#pragma once
// SplashScreen: the first scene's one component. It loads the game scene in
// the background while the loading bar fills, and lets it replace the splash
// only once minLoadingSeconds have passed, so the splash is always seen.
//   Start                 starts LoadingRoutine on itself
//   every frame           the bar's fill amount = the load's progress (nothing before it begins)
//   LoadingRoutine()      frame routine: begin the asynchronous load, hold its activation
//                         back, wait minLoadingSeconds (scaled time), allow it; the game
//                         scene then replaces the splash as soon as its load is complete
#include <memory>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

struct AsyncOperation;
class Image;

class SplashScreen : public Component {
    COMPONENT(SplashScreen)
public:
    std::string sceneToLoadName;
    float minLoadingSeconds = 0;
    Ref<Image> loadingBar;

    Routine LoadingRoutine();

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<AsyncOperation> loadingOperation;
};
