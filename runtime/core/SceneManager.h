#pragma once
// Scenes by name (assets/scenes/<name>.json).
//   LoadScene(name)          replaces the scene at the end of this frame
//   ReloadActiveScene()      the same for the active scene
//   LoadSceneAsync(name)     progress reaches 0.9 once the file is read; the
//                            scene replaces the old one at the end of the first
//                            frame in which allowSceneActivation is true
//   GetActiveSceneName()
//   LoadSceneNow(name)       at once (start-up, tests)
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static void ReloadActiveScene();
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& GetActiveSceneName();
    static void LoadSceneNow(const std::string& name);
    static std::string FileOf(const std::string& name);

    // Frame loop, step 9.
    static void ProcessPendingLoads();
    static bool HasPendingLoad();
    static void Reset();
};
