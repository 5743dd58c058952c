#pragma once
// TakeScreenshot: the developer's store-listing screenshots, kept in the game
// scene. Pressing K renders the main camera's view (the world and the UI) at
// the six store sizes and writes "listing/<size>/<N>.png" under the working
// directory, N being the number of the set.
//
//   LandscapeScreenshots       setting: every size with width and height swapped
//   currentscreenNumber        the next set's number; skips sets already on disk
//   createDir(dir)             makes the folder if it is missing
//   CreateAllDirectories()     "listing" and its six folders, then skips existing sets
//   takeAllScreenShots()       routine: time stopped, the six shots in order, number + 1,
//                              time scale restored (also when a shot cannot be written);
//                              K is ignored while a set is being taken
//   TakeHQScreenshot(path, w, h)   routine: one shot into path + N + ".png", then a frame
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Routine.h"

class TakeScreenshot : public Component {
    COMPONENT(TakeScreenshot)
public:
    bool LandscapeScreenshots = false;
    int currentscreenNumber = 0;

    void createDir(const std::string& dir);
    void CreateAllDirectories();
    Routine takeAllScreenShots();
    Routine TakeHQScreenshot(std::string path, int resWidth, int resHeight);

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

private:
    void SkipExistingSets();
    static void FitBackground();
    bool shotFailed = false;
    bool takingSet = false;
};
