#pragma once
// Scenes by name (assets/scenes/<name>.json).
//   LoadScene(name)          replaces the scene at the end of this frame
//   ReloadActiveScene()      the same for the active scene
//   LoadSceneAsync(name)     reads the file at once and parses it on a thread
//                            (the frame's end waits for it; a malformed file is
//                            reported there), then loads the assets the
//                            scene names a few per frame (progress runs from 0
//                            to 1); the scene replaces the old one at the end
//                            of the first frame in which its assets are loaded
//                            and allowSceneActivation is true
//   GetActiveSceneName()
//   LoadSceneNow(name)       at once (start-up, tests); LoadSceneNow(name, &parsed)
//                            builds it from its file read ahead (SceneLoader::ReadFile)
//   SetAsyncAssetsPerFrame(n) how many asset names an asynchronous load works
//                            through per frame (a count, not a time, so headless
//                            runs stay the same frame for frame)
//
// When several loads wait at the end of a frame, the first one in the order
// they were asked for that can happen (every direct load; an asynchronous one
// once loaded and allowed) replaces the scene. Every other waiting load ends
// there, logged: a direct one is dropped, an asynchronous one is given up with
// isDone and cancelled set, so nobody waits on it for ever.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

struct AsyncOperation {
    float progress = 0;               // share of the scene's assets loaded, 0 to 1
    bool allowSceneActivation = true;  // false holds the loaded scene back
    bool isDone = false;               // the scene replaced the old one, or the load was given up
    bool cancelled = false;            // given up: another load replaced the scene first
};

class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static void ReloadActiveScene();
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& GetActiveSceneName();
    static void LoadSceneNow(const std::string& name, const nlohmann::json* parsed = nullptr);
    static std::string FileOf(const std::string& name);
    static void SetAsyncAssetsPerFrame(int count);

    // Frame loop, step 9.
    static void ProcessPendingLoads();
    static bool HasPendingLoad();
    static void Reset();
};
