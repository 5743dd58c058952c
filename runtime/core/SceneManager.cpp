#include "runtime/core/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

#include "runtime/core/Fatal.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Routine.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/World.h"

namespace {
constexpr int kDefaultAssetsPerFrame = 6;

// An asynchronous load's scene file, parsed, and the assets it names.
struct Plan {
    nlohmann::json data;
    std::vector<std::string> assets;              // what it loads before activation
    std::vector<std::string> templates;
};

struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;   // empty for a direct load
    Plan plan;                                    // an asynchronous load's, once the first step took it
    size_t loaded = 0;                            // entries of plan.assets, then plan.templates, done
    std::future<Plan> planning;                   // the plan, until the first step takes it

    size_t Total() const { return plan.assets.size() + plan.templates.size(); }
    bool Loaded() const { return loaded >= Total(); }
    bool CanHappen() const { return !operation || (Loaded() && operation->allowSceneActivation); }
};

struct SceneState {
    std::string active;
    std::vector<Pending> pending;
    int assetsPerFrame = kDefaultAssetsPerFrame;
};

SceneState& S() {
    static SceneState s;
    return s;
}

// Field values name assets by path ("Sprites/block") and templates by
// "res:Path[:Type]"; texts that name no asset file (labels, method names) are
// left out, so the progress counts real work.
void CollectNames(const nlohmann::json& v, std::set<std::string>& assets, std::set<std::string>& templates) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s.rfind("res:", 0) == 0) {
            std::string path = s.substr(4);
            if (size_t colon = path.rfind(':'); colon != std::string::npos) path.resize(colon);
            templates.insert(path);
        } else if (!s.empty() && s[0] != '@' && Resources::IsAsset(s)) {
            assets.insert(s);
        }
    } else if (v.is_object() || v.is_array()) {
        for (auto& child : v) CollectNames(child, assets, templates);
    }
}

void CollectEntry(const nlohmann::json& e, std::set<std::string>& assets, std::set<std::string>& templates) {
    if (!e.is_object()) return;
    if (e.contains("template") && e["template"].is_string()) templates.insert(e["template"].get<std::string>());
    if (e.contains("components") && e["components"].is_array())
        for (auto& c : e["components"])
            if (c.is_object() && c.contains("fields")) CollectNames(c["fields"], assets, templates);
    if (e.contains("children") && e["children"].is_array())
        for (auto& child : e["children"]) CollectEntry(child, assets, templates);
}

// On a thread of its own: reads only the scene text, the assets folder and
// the asset loaders, none of which change once the game runs.
Plan MakePlan(const std::string& text, const std::string& file) {
    Plan plan;
    plan.data = SceneLoader::ParseJson(text, file);
    std::set<std::string> assets, templates;
    if (plan.data.is_object() && plan.data.contains("objects") && plan.data["objects"].is_array())
        for (auto& e : plan.data["objects"]) CollectEntry(e, assets, templates);
    plan.assets.assign(assets.begin(), assets.end());
    plan.templates.assign(templates.begin(), templates.end());
    return plan;
}

// The frame's first step of a load waits for its plan (a malformed file
// throws from here), so every frame does the same work however fast the
// thread was.
void TakePlan(Pending& p) {
    if (!p.planning.valid()) return;
    p.plan = p.planning.get();
}

void LoadSome(Pending& p, int count) {
    TakePlan(p);
    for (; count > 0 && !p.Loaded(); --count, ++p.loaded) {
        if (p.loaded < p.plan.assets.size()) Resources::PreloadAssets(p.plan.assets[p.loaded]);
        else Resources::Load<GameObject>(p.plan.templates[p.loaded - p.plan.assets.size()]);
    }
    p.operation->progress = p.Total() == 0 ? 1.0f : float(p.loaded) / float(p.Total());
}

void EndOvertaken(Pending& p, const std::string& winner) {
    if (p.operation) {
        p.operation->isDone = true;
        p.operation->cancelled = true;
        Debug::Log("Scene load of \"" + p.name + "\" given up: \"" + winner + "\" was loaded first");
    } else {
        Debug::Log("Scene load of \"" + p.name + "\" dropped: \"" + winner + "\" was loaded first");
    }
}

void Replace(const std::string& name, const nlohmann::json* preloaded) {
    World::DestroyScene();
    S().active = name;
    if (preloaded) SceneLoader::LoadSceneJson(*preloaded, SceneManager::FileOf(name));
    else SceneLoader::LoadSceneFile(SceneManager::FileOf(name));
}
}

std::string SceneManager::FileOf(const std::string& name) { return Resources::AssetsDir() + "/scenes/" + name + ".json"; }

void SceneManager::LoadScene(const std::string& name) { S().pending.push_back({name, nullptr, {}, 0, {}}); }

void SceneManager::ReloadActiveScene() { LoadScene(S().active); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    Pending p{name, std::make_shared<AsyncOperation>(), {}, 0, {}};
    std::ifstream in(FileOf(name), std::ios::binary);
    if (!in) throw SceneFileError(FileOf(name) + ": cannot open the file");
    // Read and parsed on a thread while the frame goes on: a big scene is a
    // few milliseconds of it, and reading its text alone half a millisecond
    // of the splash's first frame.
    p.planning = std::async(std::launch::async, [in = std::move(in), file = FileOf(name)]() mutable {
        std::stringstream text;
        text << in.rdbuf();
        return MakePlan(text.str(), file);
    });
    S().pending.push_back(std::move(p));
    return S().pending.back().operation;
}

const std::string& SceneManager::GetActiveSceneName() { return S().active; }

void SceneManager::LoadSceneNow(const std::string& name, const nlohmann::json* parsed) { Replace(name, parsed); }

void SceneManager::SetAsyncAssetsPerFrame(int count) { S().assetsPerFrame = std::max(1, count); }

bool SceneManager::HasPendingLoad() { return !S().pending.empty(); }

void SceneManager::ProcessPendingLoads() {
    auto& pending = S().pending;
    for (auto& p : pending)
        if (p.operation) LoadSome(p, S().assetsPerFrame);
    auto chosen = std::find_if(pending.begin(), pending.end(), [](const Pending& p) { return p.CanHappen(); });
    if (chosen == pending.end()) return;
    Pending winner = std::move(*chosen);
    pending.erase(chosen);
    // The list is emptied before the new scene awakes, so a load asked for
    // from its Awake waits for the next frame.
    std::vector<Pending> losers = std::move(pending);
    pending.clear();
    for (auto& p : losers) EndOvertaken(p, winner.name);
    Replace(winner.name, winner.operation ? &winner.plan.data : nullptr);
    if (winner.operation) {
        winner.operation->progress = 1.0f;
        winner.operation->isDone = true;
    }
    Debug::Log("Scene \"" + winner.name + "\" loaded");
}

void SceneManager::Reset() { S() = SceneState(); }
