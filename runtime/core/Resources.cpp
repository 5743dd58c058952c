/*
 * Finds files below the resources folder by plain path and type, loads each on first request and
 * hands out the same object afterwards. Templates are built by SceneLoader and cached by path;
 * other types go through a registered loader and are cached by type and path, so that one path can
 * name several assets. Both kinds are entered in pathOf, which leads from an object back to its
 * path. The pointers given out are owned here and last until UnloadAll.
 */
#include "runtime/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "runtime/core/Fatal.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/World.h"

namespace fs = std::filesystem;

namespace {
struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

struct ResourceState {
    std::string assetsDir = "assets";
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> assets;
    std::map<std::string, GameObject*> templates;          // by resource path
    // Keyed by address, so an entry must not outlive its object: UnloadAll clears this map along
    // with the other two.
    std::unordered_map<const Object*, std::string> pathOf;  // template roots and assets
};

// Never destroyed, like the World: assets may hold backend handles.
ResourceState& R() {
    static ResourceState* r = new ResourceState;
    return *r;
}

// Extensions are tried in the order they were registered, and the first with a regular file wins.
// The error code keeps a failed lookup from throwing; it just counts as not found.
std::string FileFor(const std::string& path, const std::vector<std::string>& extensions) {
    for (auto& ext : extensions) {
        fs::path p = fs::path(Resources::ResourcesDir()) / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// Paths are plain names below Resources: nothing may climb out of it.
bool IsSafePath(const std::string& path) {
    // An absolute path has to be refused here, because joining it to the resources folder with /
    // would drop the folder.
    if (path.empty() || path[0] == '/') return false;
    for (auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// The templates being built right now, outermost first. A template that
// includes itself, directly or through others, would be built for ever.
std::vector<std::string>& TemplatesBeingBuilt() {
    static std::vector<std::string> building;
    return building;
}

GameObject* LoadTemplate(const std::string& path) {
    auto it = R().templates.find(path);
    if (it != R().templates.end()) return it->second;
    std::string file = IsSafePath(path) ? FileFor(path, {".json"}) : "";
    if (file.empty()) return nullptr;
    auto& building = TemplatesBeingBuilt();
    if (std::find(building.begin(), building.end(), path) != building.end()) {
        std::string chain;
        // Starts at the first mention of path, so templates that merely led to the loop are left
        // out: with menu, a and b being built, asking for a reports a -> b -> a.
        for (auto at = std::find(building.begin(), building.end(), path); at != building.end(); ++at)
            chain += "\"" + *at + "\" -> ";
        throw SceneFileError(file + ": the template includes itself (" + chain + "\"" + path + "\")");
    }
    building.push_back(path);
    // A guard, so that the path also leaves the list when the load below throws. Left behind, it
    // would make the next try look like a template including itself.
    struct Done {
        ~Done() { TemplatesBeingBuilt().pop_back(); }
    } done;
    GameObject* t = SceneLoader::LoadTemplateFile(file);
    // Entered only once built, so a load that threw is tried afresh at the next request.
    R().templates[path] = t;
    R().pathOf[t] = path;
    return t;
}

std::vector<std::string> ExtensionsFor(std::type_index type) {
    if (type == std::type_index(typeid(GameObject))) return {".json"};
    auto it = R().loaders.find(type);
    return it == R().loaders.end() ? std::vector<std::string>{} : it->second.extensions;
}
}  // namespace

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    R().loaders[type] = {std::move(extensions), std::move(loader)};
}

Object* Resources::LoadByType(std::type_index type, const std::string& path) {
    if (type == std::type_index(typeid(GameObject))) return LoadTemplate(path);
    auto key = std::make_pair(type, path);
    auto found = R().assets.find(key);
    if (found != R().assets.end()) return found->second.get();
    auto loader = R().loaders.find(type);
    std::string file = FileOf(type, path);
    if (file.empty()) return nullptr;
    // The loader entry is known to exist here: FileOf gives an empty name for a type that has
    // none.
    std::unique_ptr<Asset> asset = loader->second.load(file);
    if (!asset) return nullptr;
    asset->resourcePath = path;
    Asset* raw = asset.get();
    R().pathOf[raw] = path;
    R().assets[key] = std::move(asset);
    return raw;
}

std::string Resources::FileOf(std::type_index type, const std::string& path) {
    auto loader = R().loaders.find(type);
    if (loader == R().loaders.end() || !IsSafePath(path)) return {};
    return FileFor(path, loader->second.extensions);
}

bool Resources::IsAsset(const std::string& path) {
    if (!IsSafePath(path)) return false;
    for (auto& [type, loader] : R().loaders)
        if (!FileFor(path, loader.extensions).empty()) return true;
    return false;
}

void Resources::PreloadAssets(const std::string& path) {
    if (!IsSafePath(path)) return;
    // One path may have a file for several types, and each of them is loaded. Templates are not
    // among the registered loaders unless GameObject was registered too.
    for (auto& [type, loader] : R().loaders)
        if (!FileFor(path, loader.extensions).empty()) LoadByType(type, path);
}

std::vector<Object*> Resources::LoadAllByType(std::type_index type, const std::string& folder) {
    std::vector<std::string> names;
    auto extensions = ExtensionsFor(type);
    fs::path dir = fs::path(ResourcesDir()) / folder;
    std::error_code ec;
    // An empty folder name also ends here, as IsSafePath refuses it.
    if (!IsSafePath(folder) || !fs::is_directory(dir, ec)) return {};
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no fixed order; sorting makes the result the same on each machine.
    std::sort(names.begin(), names.end());
    // Two files with one stem, such as hero.png and hero.jpg, would otherwise put the same asset
    // in the result twice.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<Object*> out;
    for (auto& n : names)
        if (Object* o = LoadByType(type, folder + "/" + n)) out.push_back(o);
    return out;
}

std::string Resources::PathOf(const Object* o) {
    auto it = R().pathOf.find(o);
    return it == R().pathOf.end() ? std::string() : it->second;
}

void Resources::SetAssetsDir(const std::string& dir) { R().assetsDir = dir; }
const std::string& Resources::AssetsDir() { return R().assetsDir; }

void Resources::UnloadAll() {
    // Templates are destroyed while the assets are still loaded, so anything that runs during
    // their destruction can still use those.
    for (auto& [path, t] : R().templates) World::DestroyImmediate(t);
    R().templates.clear();
    R().assets.clear();
    R().pathOf.clear();
}
