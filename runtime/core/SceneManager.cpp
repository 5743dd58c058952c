#include "SceneManager.h"

#include <fstream>
#include <sstream>

#include "Fatal.h"
#include "Log.h"
#include "Resources.h"
#include "Routine.h"
#include "SceneLoader.h"
#include "World.h"

namespace {
struct Pending {
    std::string name;
    nlohmann::json data;   // read ahead by an asynchronous load
    bool preloaded = false;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneState {
    std::string active;
    std::vector<Pending> pending;
};

SceneState& S() {
    static SceneState s;
    return s;
}

void Replace(const std::string& name, const nlohmann::json* preloaded) {
    World::DestroyScene();
    S().active = name;
    if (preloaded) SceneLoader::LoadSceneJson(*preloaded, SceneManager::FileOf(name));
    else SceneLoader::LoadSceneFile(SceneManager::FileOf(name));
}
}

std::string SceneManager::FileOf(const std::string& name) { return Resources::AssetsDir() + "/scenes/" + name + ".json"; }

void SceneManager::LoadScene(const std::string& name) { S().pending.push_back({name, {}, false, nullptr}); }

void SceneManager::ReloadActiveScene() { LoadScene(S().active); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    Pending p{name, {}, false, std::make_shared<AsyncOperation>()};
    std::ifstream in(FileOf(name), std::ios::binary);
    if (!in) throw SceneFileError(FileOf(name) + ": cannot open the file");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        p.data = nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw SceneFileError(FileOf(name) + ": not valid JSON (" + e.what() + ")");
    }
    p.preloaded = true;
    p.operation->progress = 0.9f;
    S().pending.push_back(p);
    return p.operation;
}

const std::string& SceneManager::GetActiveSceneName() { return S().active; }

void SceneManager::LoadSceneNow(const std::string& name) { Replace(name, nullptr); }

bool SceneManager::HasPendingLoad() { return !S().pending.empty(); }

void SceneManager::ProcessPendingLoads() {
    auto& pending = S().pending;
    for (size_t i = 0; i < pending.size(); ++i) {
        auto& p = pending[i];
        if (p.operation && !p.operation->allowSceneActivation) continue;
        Pending chosen = std::move(p);
        pending.clear();   // the first load that can happen wins; later requests of this frame are dropped
        Replace(chosen.name, chosen.preloaded ? &chosen.data : nullptr);
        if (chosen.operation) {
            chosen.operation->progress = 1.0f;
            chosen.operation->isDone = true;
        }
        return;
    }
}

void SceneManager::Reset() { S() = SceneState(); }
